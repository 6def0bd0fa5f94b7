// Mapping the system's error numbers to the program's I/O error codes and messages.
#include "InOutError.h"

#include <cerrno>

namespace urokolad {

EInOutError EInOutError::FromErrno(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return {2, "File not found"};
    case ENOTDIR:
    case ENAMETOOLONG:
        return {3, "Invalid filename"};
    case EMFILE:
    case ENFILE:
        return {4, "Too many open files"};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return {5, "File access denied"};
    case ENOSPC:
    case EDQUOT:
        return DiskFull();
    default:
        return {errorNumber, "I/O error " + std::to_string(errorNumber)};
    }
}

EInOutError EInOutError::DiskFull() { return {101, "Disk full"}; }

} // namespace urokolad
