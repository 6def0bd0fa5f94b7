// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/TimeOfDay.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace urokolad {
namespace {

using namespace std::chrono;

struct WeekdayCase {
    const char* name;
    year_month_day date;
    int weekday;

    friend void PrintTo(const WeekdayCase& c, std::ostream* out) { *out << c.name; }
};

class WeekdayNumberOf : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayNumberOf, CountsFromSundayAsOne) {
    EXPECT_EQ(WeekdayNumber(GetParam().date), GetParam().weekday);
}

INSTANTIATE_TEST_SUITE_P(Table, WeekdayNumberOf,
                         ::testing::Values(WeekdayCase{"Sunday", 2024y / January / 7, 1},
                                           WeekdayCase{"Monday", 2024y / January / 1, 2},
                                           WeekdayCase{"Wednesday", 2026y / December / 16, 4},
                                           WeekdayCase{"Friday", 2024y / March / 1, 6},
                                           WeekdayCase{"Saturday", 2024y / January / 6, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace urokolad
