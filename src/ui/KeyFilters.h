// SPDX-License-Identifier: GPL-3.0-or-later
// The two rules of the time fields' key filters, on a typed character's Windows-1251 code. A rule
// gives the character the field takes: the same, another, or 0 to drop the key press.
#pragma once

namespace urokolad {

inline constexpr unsigned char DroppedKey = 0;

// The start of lesson 1: backspace, the digits and ":" pass; everything else is dropped.
unsigned char FirstStartKeyRule(unsigned char key);

// The other thirteen time fields: "," and "." become ":", then as the first start's rule.
unsigned char TimeKeyRule(unsigned char key);

} // namespace urokolad
