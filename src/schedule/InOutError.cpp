// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of the program's I/O error codes.
#include "schedule/InOutError.h"

namespace urokolad {

EInOutError EInOutError::FromCode(int code) {
    switch (code) {
    case 2:
        return {2, "File not found"};
    case 3:
        return {3, "Invalid filename"};
    case 4:
        return {4, "Too many open files"};
    case 5:
        return {5, "File access denied"};
    case 101:
        return DiskFull();
    default:
        return {code, "I/O error " + std::to_string(code)};
    }
}

EInOutError EInOutError::DiskFull() { return {101, "Disk full"}; }

} // namespace urokolad
