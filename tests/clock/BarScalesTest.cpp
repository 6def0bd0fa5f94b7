// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/BarScales.h"

#include "clock/TimeText.h"
#include "fixtures/Days.h"

#include <gtest/gtest.h>

#include <ostream>

namespace urokolad {
namespace {

using testing::Day;
using testing::ExampleDay;
using testing::WithTimes;

struct ScalesCase {
    const char* Name;
    TDaySheet Sheet;
    int DayScale;
    int LessonScale;

    friend void PrintTo(const ScalesCase& c, std::ostream* out) { *out << c.Name; }
};

class BarScalesOf : public ::testing::TestWithParam<ScalesCase> {};

TEST_P(BarScalesOf, AreWholeMinutesOfTheDayAndOfItsFirstLesson) {
    BarScales scales;
    SetBarScales(GetParam().Sheet, scales);
    EXPECT_EQ(scales.DayScale, GetParam().DayScale);
    EXPECT_EQ(scales.LessonScale, GetParam().LessonScale);
}

INSTANTIATE_TEST_SUITE_P(Table, BarScalesOf,
                         ::testing::Values(ScalesCase{"ExampleDay", ExampleDay(), 380, 45},
                                           ScalesCase{"SecondsAreDropped",
                                                      WithTimes(ExampleDay(), 1, "8:00:30", "8:45"), 379, 44},
                                           ScalesCase{"FirstLessonWithItsEndBeforeItsStart",
                                                      WithTimes(ExampleDay(), 1, "8:45", "8:00"), 335, 45},
                                           ScalesCase{"FirstLessonOfNoLength",
                                                      WithTimes(ExampleDay(), 1, "8:00", "8:00"), 380, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct FailingScalesCase {
    const char* Name;
    TDaySheet Sheet;
    const char* Message;
    BarScales After;

    friend void PrintTo(const FailingScalesCase& c, std::ostream* out) { *out << c.Name; }
};

class FailingBarScales : public ::testing::TestWithParam<FailingScalesCase> {};

TEST_P(FailingBarScales, StopAtTheFirstTextThatDoesNotParse) {
    BarScales scales;
    try {
        SetBarScales(GetParam().Sheet, scales);
        ADD_FAILURE() << "the scales were set";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), GetParam().Message);
    }
    EXPECT_EQ(scales.DayScale, GetParam().After.DayScale);
    EXPECT_EQ(scales.LessonScale, GetParam().After.LessonScale);
}

INSTANTIATE_TEST_SUITE_P(Table, FailingBarScales,
                         ::testing::Values(FailingScalesCase{"LastEndIsReadFirst",
                                                             Day({{"x", "8:45", "Математика"}}),
                                                             "'' is not a valid time",
                                                             {100, 45}},
                                           FailingScalesCase{"ThenTheFirstStart",
                                                             WithTimes(ExampleDay(), 1, "8.00", "8:45"),
                                                             "'8.00' is not a valid time",
                                                             {100, 45}},
                                           FailingScalesCase{"TheFirstEndFailsAfterTheDayScaleIsSet",
                                                             WithTimes(ExampleDay(), 1, "8:00", "8:45 am pm"),
                                                             "'8:45 am pm' is not a valid time",
                                                             {380, 45}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace urokolad
