// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX error numbers as the program's I/O errors.
#pragma once

#include "schedule/InOutError.h"

namespace urokolad {

// ENOENT is 2, ENOTDIR and ENAMETOOLONG 3, EMFILE and ENFILE 4, EACCES, EPERM, EROFS and EISDIR 5,
// ENOSPC and EDQUOT 101. Any other errno becomes the Windows error number of the same meaning, or
// 31 (a general failure) where there is none.
EInOutError InOutErrorOfErrno(int errorNumber);

} // namespace urokolad
