// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal text of a whole number.
#include "clock/DecimalText.h"

#include <array>
#include <charconv>

namespace urokolad {

std::string DecimalText(long long number) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return std::string(digits.data(), result.ptr);
}

} // namespace urokolad
