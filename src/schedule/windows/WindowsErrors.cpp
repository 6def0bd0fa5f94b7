// SPDX-License-Identifier: GPL-3.0-or-later
// Windows error numbers as the program's I/O errors.
#include "schedule/windows/WindowsErrors.h"

#include <windows.h>

namespace urokolad {
namespace {

constexpr unsigned long DiskQuotaExceeded = 1295; // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.

} // namespace

EInOutError InOutErrorOfWindowsError(unsigned long errorNumber) {
    switch (errorNumber) {
    case ERROR_WRITE_PROTECT:
        return EInOutError::FromCode(ERROR_ACCESS_DENIED);
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
    case DiskQuotaExceeded:
        return EInOutError::DiskFull();
    default:
        return EInOutError::FromCode(static_cast<int>(errorNumber));
    }
}

} // namespace urokolad
