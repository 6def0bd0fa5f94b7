// SPDX-License-Identifier: GPL-3.0-or-later
// The key filter rules of the time fields.
#include "ui/KeyFilters.h"

namespace urokolad {

unsigned char FirstStartKeyRule(unsigned char key) {
    constexpr unsigned char Backspace = 8;
    // "0" to "9" and ":" are the codes 48 to 58.
    return key == Backspace || (key >= '0' && key <= ':') ? key : DroppedKey;
}

unsigned char TimeKeyRule(unsigned char key) {
    return FirstStartKeyRule(key == ',' || key == '.' ? ':' : key);
}

} // namespace urokolad
