// SPDX-License-Identifier: GPL-3.0-or-later
// Folding POSIX error numbers into the program's I/O error codes, which are Windows' numbers.
#include "schedule/posix/ErrnoErrors.h"

#include <cerrno>

namespace urokolad {
namespace {

// Windows error numbers of failures that have no message of their own.
enum WindowsError : int {
    GeneralFailure = 31,       // ERROR_GEN_FAILURE: what no other code names.
    InvalidHandle = 6,         // ERROR_INVALID_HANDLE
    NotEnoughMemory = 8,       // ERROR_NOT_ENOUGH_MEMORY
    NotSameDevice = 17,        // ERROR_NOT_SAME_DEVICE
    SharingViolation = 32,     // ERROR_SHARING_VIOLATION: the file is in use.
    NotSupported = 50,         // ERROR_NOT_SUPPORTED
    DeviceGone = 55,           // ERROR_DEV_NOT_EXIST
    NetworkNameGone = 64,      // ERROR_NETNAME_DELETED
    FileExists = 80,           // ERROR_FILE_EXISTS
    InvalidParameter = 87,     // ERROR_INVALID_PARAMETER
    DirectoryNotEmpty = 145,   // ERROR_DIR_NOT_EMPTY
    FileTooLarge = 223,        // ERROR_FILE_TOO_LARGE
    OperationAborted = 995,    // ERROR_OPERATION_ABORTED: an interrupted call.
    FileInvalid = 1006,        // ERROR_FILE_INVALID: a stale handle on a network share.
    IoDevice = 1117,           // ERROR_IO_DEVICE: the device failed.
    NetworkUnreachable = 1231, // ERROR_NETWORK_UNREACHABLE
    HostUnreachable = 1232,    // ERROR_HOST_UNREACHABLE
    TimedOut = 1460,           // ERROR_TIMEOUT
    CannotResolveName = 1921,  // ERROR_CANT_RESOLVE_FILENAME: too many symbolic links.
};

int WindowsErrorOf(int errorNumber) {
    switch (errorNumber) {
    case EBADF:
        return InvalidHandle;
    case ENOMEM:
        return NotEnoughMemory;
    case EXDEV:
        return NotSameDevice;
    case EBUSY:
    case ETXTBSY:
        return SharingViolation;
    case EOPNOTSUPP:
        return NotSupported;
    case ENODEV:
    case ENXIO:
        return DeviceGone;
    case ECONNRESET:
    case ECONNABORTED:
        return NetworkNameGone;
    case EEXIST:
        return FileExists;
    case EINVAL:
        return InvalidParameter;
    case ENOTEMPTY:
        return DirectoryNotEmpty;
    case EFBIG:
        return FileTooLarge;
    case EINTR:
        return OperationAborted;
    case ESTALE:
        return FileInvalid;
    case EIO:
        return IoDevice;
    case ENETDOWN:
    case ENETUNREACH:
        return NetworkUnreachable;
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return HostUnreachable;
    case ETIMEDOUT:
        return TimedOut;
    case ELOOP:
        return CannotResolveName;
    default:
        return GeneralFailure;
    }
}

} // namespace

EInOutError InOutErrorOfErrno(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return EInOutError::FromCode(2);
    case ENOTDIR:
    case ENAMETOOLONG:
        return EInOutError::FromCode(3);
    case EMFILE:
    case ENFILE:
        return EInOutError::FromCode(4);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return EInOutError::FromCode(5);
    case ENOSPC:
    case EDQUOT:
        return EInOutError::DiskFull();
    default:
        return EInOutError::FromCode(WindowsErrorOf(errorNumber));
    }
}

} // namespace urokolad
