// Windows error numbers as the program's I/O errors.
#pragma once

#include "schedule/InOutError.h"

namespace urokolad {

// The program's codes are Windows' numbers already, so a number stands as itself, with the
// program's message where it has one; the two numbers of a full disk, ERROR_HANDLE_DISK_FULL and
// ERROR_DISK_FULL, are 101 "Disk full".
EInOutError InOutErrorOfWindowsError(unsigned long errorNumber);

} // namespace urokolad
