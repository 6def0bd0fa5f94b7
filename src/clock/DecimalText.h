// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the program shows them.
#pragma once

#include <string>

namespace urokolad {

// Base-10 digits with no leading zeros, fill or grouping, "-" in front of a negative number.
std::string DecimalText(long long number);

} // namespace urokolad
