// SPDX-License-Identifier: GPL-3.0-or-later
// Windows error numbers as the program's I/O errors.
#pragma once

#include "schedule/InOutError.h"

namespace urokolad {

// The program's codes are Windows' numbers already, so a number stands as itself, with the
// program's message where it has one. As on other systems, a write-protected stick or card
// (ERROR_WRITE_PROTECT) is 5 "File access denied", and a full disk or quota (ERROR_HANDLE_DISK_FULL,
// ERROR_DISK_FULL, ERROR_DISK_QUOTA_EXCEEDED) is 101 "Disk full".
EInOutError InOutErrorOfWindowsError(unsigned long errorNumber);

} // namespace urokolad
