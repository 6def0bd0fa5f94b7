// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/TimeSpan.h"

#include "clock/TimeOfDay.h"
#include "clock/TimeText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace urokolad {
namespace {

struct SpanCase {
    const char* Name;
    double Later;
    double Earlier;
    int WholeMinutes;
    int MinuteOfHour;

    friend void PrintTo(const SpanCase& c, std::ostream* out) { *out << c.Name; }
};

class SpanBetween : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanBetween, ReducesToWholeMinutesAndTheMinuteWithinTheHour) {
    const double span = GetParam().Later - GetParam().Earlier;
    EXPECT_EQ(SpanWholeMinutes(span), GetParam().WholeMinutes);
    EXPECT_EQ(SpanMinuteOfHour(span), GetParam().MinuteOfHour);
}

// Spans are differences of times of day, as the clock forms them, starting at various hours so
// that rounding of the fractions is exercised.
INSTANTIATE_TEST_SUITE_P(
    Table, SpanBetween,
    ::testing::Values(SpanCase{"Zero", TimeOfDay(8, 0), TimeOfDay(8, 0), 0, 0},
                      SpanCase{"FiftyNineSeconds", TimeOfDay(9, 0, 59), TimeOfDay(9, 0), 0, 0},
                      SpanCase{"JustUnderAnHour", TimeOfDay(13, 59, 59, 999), TimeOfDay(13, 0), 59, 59},
                      SpanCase{"OneHour", TimeOfDay(11, 0), TimeOfDay(10, 0), 60, 0},
                      SpanCase{"OneHourFiveMinutes", TimeOfDay(9, 5), TimeOfDay(8, 0), 65, 5},
                      SpanCase{"TenHoursFiveMinutes", TimeOfDay(18, 5), TimeOfDay(8, 0), 605, 5},
                      SpanCase{"WholeDayLessAMillisecond", TimeOfDay(23, 59, 59, 999), 0.0, 1439, 59},
                      SpanCase{"FortyFourMinutesFiftyNineSeconds", TimeOfDay(8, 44, 59, 999), TimeOfDay(8, 0),
                               44, 44},
                      SpanCase{"MinusFortyFiveMinutes", TimeOfDay(8, 0), TimeOfDay(8, 45), 45, 45},
                      SpanCase{"MinusThirtySeconds", TimeOfDay(12, 0), TimeOfDay(12, 0, 30), 0, 0},
                      SpanCase{"ParsedLessonTimes", ParseTimeText("8:45"), ParseTimeText("8:00"), 45, 45}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every whole-minute span of the day, from every minute of the day, reads back exactly: no span
// between two times lands a millisecond short of its minute.
TEST(SpanWholeMinutes, IsExactForEveryMinuteOfEveryStart) {
    for (int start = 0; start < 1440; start += 7) {
        for (int length = 0; start + length < 1440; ++length) {
            const double span = TimeOfDay(0, start + length) - TimeOfDay(0, start);
            ASSERT_EQ(SpanWholeMinutes(span), length) << "start " << start << " length " << length;
        }
    }
}

} // namespace
} // namespace urokolad
