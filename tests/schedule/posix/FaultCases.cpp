// SPDX-License-Identifier: GPL-3.0-or-later
// The faults of a POSIX system, with errno's numbers.
#include "schedule/FaultCases.h"

#include "schedule/posix/ErrnoErrors.h"

#include <cerrno>

namespace urokolad::testing {

SaveSteps StepsOfASave() { return {Step::Write, Step::Rename, Step::Unlink}; }

std::vector<LoadFaultCase> LoadFaultCases() {
    return {
        {"NoSuchFile", Step::Open, ENOENT, 1, 0, ""},
        {"NoSuchFolder", Step::Open, ENOTDIR, 1, 0, ""},
        {"PermissionRefused", Step::Open, EACCES, 1, 5, "File access denied"},
        {"OutOfFiles", Step::Open, EMFILE, 1, 4, "Too many open files"},
        {"LostMount", Step::Open, ESTALE, 1, 1006, "I/O error 1006"},
        {"ReadFailingAtOnce", Step::Read, EIO, 1, 1117, "I/O error 1117"},
        {"ReadFailingPartWay", Step::ReadPartWay, EIO, 1, 1117, "I/O error 1117"},
    };
}

std::vector<SaveFaultCase> SaveFaultCases() {
    return {
        {"OpenOutOfFiles", Step::Open, EMFILE, 4, "Too many open files"},
        {"WriteOnAFullDisk", Step::Write, ENOSPC, 101, "Disk full"},
        {"WriteOnABrokenDevice", Step::Write, EIO, 1117, "I/O error 1117"},
        {"ShortWrite", Step::ShortWrite, 0, 101, "Disk full"},
        {"SyncOnABrokenDevice", Step::Sync, EIO, 1117, "I/O error 1117"},
        {"CloseOverQuota", Step::Close, EDQUOT, 101, "Disk full"},
        {"RenameAcrossDevices", Step::Rename, EXDEV, 17, "I/O error 17"},
        {"StatusOnALostMount", Step::Status, ESTALE, 1006, "I/O error 1006"},
        {"AccessRefused", Step::Access, EACCES, 5, "File access denied"},
        {"PermissionsRefused", Step::ChangeMode, EPERM, 5, "File access denied"},
    };
}

std::vector<SystemErrorCase> SystemErrorCases() {
    return {
        {"NoSuchFile", ENOENT, 2, "File not found"},
        {"NotADirectory", ENOTDIR, 3, "Invalid filename"},
        {"NameTooLong", ENAMETOOLONG, 3, "Invalid filename"},
        {"ProcessOutOfFiles", EMFILE, 4, "Too many open files"},
        {"SystemOutOfFiles", ENFILE, 4, "Too many open files"},
        {"AccessDenied", EACCES, 5, "File access denied"},
        {"NotPermitted", EPERM, 5, "File access denied"},
        {"ReadOnlyFileSystem", EROFS, 5, "File access denied"},
        {"IsAFolder", EISDIR, 5, "File access denied"},
        {"NoSpace", ENOSPC, 101, "Disk full"},
        {"QuotaExceeded", EDQUOT, 101, "Disk full"},
        {"BrokenDevice", EIO, 1117, "I/O error 1117"},
        {"CrossDevice", EXDEV, 17, "I/O error 17"},
        {"AlreadyExists", EEXIST, 80, "I/O error 80"},
        {"InUse", EBUSY, 32, "I/O error 32"},
        {"TooManyLinks", ELOOP, 1921, "I/O error 1921"},
        {"Interrupted", EINTR, 995, "I/O error 995"},
        {"NetworkUnreachable", ENETUNREACH, 1231, "I/O error 1231"},
        {"StaleNetworkFile", ESTALE, 1006, "I/O error 1006"},
        {"NoCounterpart", EPROTO, 31, "I/O error 31"},
    };
}

EInOutError InOutErrorOfSystemError(SystemErrorNumber errorNumber) { return InOutErrorOfErrno(errorNumber); }

} // namespace urokolad::testing
