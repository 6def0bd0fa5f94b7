// Windows error numbers as the program's I/O errors.
#include "WindowsErrors.h"

#include <windows.h>

namespace urokolad {

EInOutError InOutErrorOfWindowsError(unsigned long errorNumber) {
    if (errorNumber == ERROR_HANDLE_DISK_FULL || errorNumber == ERROR_DISK_FULL) {
        return EInOutError::DiskFull();
    }
    return EInOutError::FromCode(static_cast<int>(errorNumber));
}

} // namespace urokolad
