// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/TimeOfDay.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace urokolad {
namespace {

using namespace std::chrono;

struct WeekdayCase {
    const char* Name;
    year_month_day Date;
    int Weekday;

    friend void PrintTo(const WeekdayCase& c, std::ostream* out) { *out << c.Name; }
};

class WeekdayNumberOf : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayNumberOf, CountsFromSundayAsOne) {
    EXPECT_EQ(WeekdayNumber(GetParam().Date), GetParam().Weekday);
}

INSTANTIATE_TEST_SUITE_P(Table, WeekdayNumberOf,
                         ::testing::Values(WeekdayCase{"Sunday", 2024y / January / 7, 1},
                                           WeekdayCase{"Monday", 2024y / January / 1, 2},
                                           WeekdayCase{"Wednesday", 2026y / December / 16, 4},
                                           WeekdayCase{"Friday", 2024y / March / 1, 6},
                                           WeekdayCase{"Saturday", 2024y / January / 6, 7}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ShiftCase {
    const char* Name;
    LocalTime Reading;
    int OffsetSeconds;
    LocalTime Shifted;

    friend void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.Name; }
};

class ShiftedByOffset : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftedByOffset, MovesTheTimeAndTheDateTogether) {
    EXPECT_EQ(ShiftedBy(GetParam().Reading, seconds(GetParam().OffsetSeconds)), GetParam().Shifted);
}

constexpr sys_days Monday = 2026y / November / 2;

INSTANTIATE_TEST_SUITE_P(
    Table, ShiftedByOffset,
    ::testing::Values(
        ShiftCase{"None", {Monday, TimeOfDay(8, 35)}, 0, {Monday, TimeOfDay(8, 35)}},
        ShiftCase{"AheadWithinTheDay", {Monday, TimeOfDay(8, 34, 40)}, 20, {Monday, TimeOfDay(8, 35)}},
        ShiftCase{"BehindKeepsTheMilliseconds",
                  {Monday, TimeOfDay(8, 35, 0, 250)},
                  -30,
                  {Monday, TimeOfDay(8, 34, 30, 250)}},
        ShiftCase{"AheadPastMidnight",
                  {Monday, TimeOfDay(23, 59, 50)},
                  20,
                  {Monday + days(1), TimeOfDay(0, 0, 10)}},
        ShiftCase{"AheadOntoMidnight", {Monday, TimeOfDay(23, 59, 40)}, 20, {Monday + days(1), 0}},
        ShiftCase{"BehindBeforeMidnight",
                  {Monday, TimeOfDay(0, 0, 10)},
                  -20,
                  {Monday - days(1), TimeOfDay(23, 59, 50)}},
        ShiftCase{"TheMostBehindFromMidnight", {Monday, 0}, -3600, {Monday - days(1), TimeOfDay(23, 0)}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace urokolad
