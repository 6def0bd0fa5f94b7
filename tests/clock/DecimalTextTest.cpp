// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the clock's minute shows them: plain digits, with no fill or grouping.
#include "clock/DecimalText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace urokolad {
namespace {

struct DecimalCase {
    const char* Name;
    long long Number;
    const char* Text;

    friend void PrintTo(const DecimalCase& c, std::ostream* out) { *out << c.Name; }
};

class DecimalTextOf : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextOf, HasNoLeadingZerosOrFill) { EXPECT_EQ(DecimalText(GetParam().Number), GetParam().Text); }

INSTANTIATE_TEST_SUITE_P(Table, DecimalTextOf,
                         ::testing::Values(DecimalCase{"Zero", 0, "0"}, DecimalCase{"OneDigit", 7, "7"},
                                           DecimalCase{"TwoDigits", 45, "45"}, DecimalCase{"Sixty", 60, "60"},
                                           DecimalCase{"Thousands", 1439, "1439"},
                                           DecimalCase{"Negative", -12, "-12"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace urokolad
