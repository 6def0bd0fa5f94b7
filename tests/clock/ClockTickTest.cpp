// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ClockTick.h"

#include "clock/TimeOfDay.h"
#include "clock/TimeText.h"
#include "fixtures/Days.h"
#include "fixtures/TimesOfDay.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace urokolad {

void PrintTo(const TClockDisplay& display, std::ostream* out) {
    *out << "{DayBar " << display.DayBar << ", \"" << display.LessonText << "\", LessonBar "
         << display.LessonBar << ", \"" << display.MinuteText << "\"}";
}

namespace {

using testing::At;
using testing::Day;
using testing::ExampleDay;
using testing::WithTimes;

// What a display holds before a tick that writes nothing.
const TClockDisplay Untouched{-1, "untouched", -1, "untouched"};

class ClockTick : public ::testing::Test {
protected:
    // One tick at the given time; gives the number of warnings it sounded.
    int TickAt(std::int64_t millisecondsSinceMidnight) {
        int sounded = 0;
        EvaluateTick(sheet_, TimeOfDayFromMilliseconds(millisecondsSinceMidnight), lessonScale_,
                     warningGiven_, display_, [&] { ++sounded; });
        return sounded;
    }

    // A tick every `step` milliseconds from `from` up to and including `to`; gives when warnings sounded.
    std::vector<std::int64_t> TickThrough(std::int64_t from, std::int64_t to, std::int64_t step = 1000) {
        std::vector<std::int64_t> warnings;
        for (std::int64_t now = from; now <= to; now += step) {
            if (TickAt(now) > 0) {
                warnings.push_back(now);
            }
        }
        return warnings;
    }

    TDaySheet sheet_ = ExampleDay();
    int lessonScale_ = 45;
    WarningFlag warningGiven_ = WarningFlag::Armed;
    TClockDisplay display_ = Untouched;
};

struct SingleTickCase {
    const char* Name;
    std::int64_t Now;
    WarningFlag FlagBefore;
    TClockDisplay Shown;
    int Warnings;
    WarningFlag FlagAfter;

    friend void PrintTo(const SingleTickCase& c, std::ostream* out) { *out << c.Name; }
};

class ExampleDayTick : public ClockTick, public ::testing::WithParamInterface<SingleTickCase> {};

TEST_P(ExampleDayTick, ShowsWhereTheDayStands) {
    warningGiven_ = GetParam().FlagBefore;

    EXPECT_EQ(TickAt(GetParam().Now), GetParam().Warnings);

    EXPECT_EQ(display_, GetParam().Shown);
    EXPECT_EQ(warningGiven_, GetParam().FlagAfter);
}

constexpr WarningFlag Armed = WarningFlag::Armed;
constexpr WarningFlag Given = WarningFlag::Given;

INSTANTIATE_TEST_SUITE_P(
    Table, ExampleDayTick,
    ::testing::Values(
        SingleTickCase{"BeforeTheDayNothingIsWrittenAndTheFlagIsArmed", At(7, 59), Given, Untouched, 0,
                       Armed},
        SingleTickCase{"AtTheFirstStartExactlyNothingIsWritten", At(8, 0), Given, Untouched, 0, Armed},
        SingleTickCase{
            "FirstMillisecondOfTheFirstLesson", At(8, 0, 0, 1), Armed, {0, "Математика", 0, "1"}, 0, Armed},
        SingleTickCase{"LastMillisecondBeforeTheWarning",
                       At(8, 34, 59, 999),
                       Armed,
                       {34, "Математика", 34, "35"},
                       0,
                       Armed},
        SingleTickCase{"TenMinutesBeforeTheEndTheWarningSounds",
                       At(8, 35),
                       Armed,
                       {35, "Математика", 35, "36"},
                       1,
                       Given},
        SingleTickCase{
            "AGivenWarningStaysSilent", At(8, 35, 1), Given, {35, "Математика", 35, "36"}, 0, Given},
        SingleTickCase{
            "AtALessonsEndExactlyABreakArmsTheFlag", At(8, 45), Given, {45, "Перерва", 0, ""}, 0, Armed},
        SingleTickCase{
            "AtALessonsStartExactlyStillABreak", At(8, 55), Armed, {55, "Перерва", 0, ""}, 0, Armed},
        SingleTickCase{"TheFirstLessonsLengthTimesEveryWarning",
                       At(9, 30),
                       Armed,
                       {90, "Українська мова", 35, "36"},
                       1,
                       Given},
        SingleTickCase{
            "LastMillisecondOfTheDay", At(14, 19, 59, 999), Given, {379, "Фізкультура", 44, "45"}, 0, Given},
        SingleTickCase{"AtTheLastEndExactlyNothingIsWrittenAndTheFlagIsArmed", At(14, 20), Given, Untouched,
                       0, Armed},
        SingleTickCase{"LateEvening", At(23, 0), Given, Untouched, 0, Armed}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClockTick, EveryLessonOfTheExampleDayWarnsOnceThirtyFiveMinutesIn) {
    const std::vector<std::int64_t> warnings = TickThrough(At(7, 0), At(15, 0));

    EXPECT_EQ(warnings, (std::vector{At(8, 35), At(9, 30), At(10, 25), At(11, 20), At(12, 15), At(13, 10),
                                     At(14, 10)}));
}

TEST_F(ClockTick, AfterTheDayTheDisplayKeepsTheLastLesson) {
    TickThrough(At(14, 19, 59), At(16, 0));

    EXPECT_EQ(display_, (TClockDisplay{379, "Фізкультура", 44, "45"}));
}

// A day of five lessons filled as the guide says: rows 6 and 7 start and end when the fifth lesson
// ends, so they never run and the day ends with the fifth lesson. Filled by going on with the bell
// schedule instead, they would be two lessons after school, each with its warning.
TEST_F(ClockTick, SpareRowsAtTheLastLessonsEndShowAndRingNothingAfterIt) {
    sheet_ = WithTimes(WithTimes(ExampleDay(), 6, "12:25", "12:25"), 7, "12:25", "12:25");
    sheet_.Rows[6].NameText = "";

    EXPECT_EQ(TickThrough(At(11, 40), At(12, 24, 59)), std::vector{At(12, 15)});
    EXPECT_EQ(display_, (TClockDisplay{264, "Хімія", 44, "45"}));

    EXPECT_TRUE(TickThrough(At(12, 25), At(23, 59, 59)).empty());
    EXPECT_EQ(display_, (TClockDisplay{264, "Хімія", 44, "45"})); // Nothing is written after the day.

    sheet_ = WithTimes(WithTimes(sheet_, 6, "12:35", "13:20"), 7, "13:35", "14:20");
    EXPECT_EQ(TickThrough(At(12, 25), At(23, 59, 59)), (std::vector{At(13, 10), At(14, 10)}));
}

TEST_F(ClockTick, LeftRunningOvernightTheFirstLessonStillWarns) {
    TickThrough(At(13, 0), At(23, 59, 59));
    const std::vector<std::int64_t> nextMorning = TickThrough(At(0, 0), At(8, 44, 59));

    EXPECT_EQ(nextMorning, std::vector{At(8, 35)});
}

TEST_F(ClockTick, OverlappingRowsShowTheLastWhileEachIsTestedForTheWarning) {
    sheet_ = WithTimes(ExampleDay(), 2, "8:30", "9:15");

    EXPECT_EQ(TickAt(At(8, 35, 0, 500)), 1); // For row 1, 35 minutes in.

    EXPECT_EQ(display_, (TClockDisplay{35, "Українська мова", 5, "6"}));
    EXPECT_EQ(warningGiven_, WarningFlag::Given);
}

TEST_F(ClockTick, BackToBackLessonsShareOneWarningUnlessATickLandsOnTheBoundary) {
    sheet_ = WithTimes(ExampleDay(), 2, "8:45", "9:30");

    EXPECT_EQ(TickThrough(At(8, 0, 0, 500), At(9, 29, 59, 500)), std::vector{At(8, 35, 0, 500)});

    warningGiven_ = WarningFlag::Armed;
    EXPECT_EQ(TickThrough(At(8, 0), At(9, 29, 59)), (std::vector{At(8, 35), At(9, 20)}));
}

TEST_F(ClockTick, ALessonOverAnHourRestartsItsMinutesWithoutASecondWarning) {
    sheet_ = WithTimes(ExampleDay(), 1, "8:00", "9:40");
    sheet_ = WithTimes(sheet_, 2, "9:50", "10:35");

    EXPECT_EQ(TickThrough(At(8, 0, 1), At(9, 39, 59)), std::vector{At(8, 35)});

    TickAt(At(9, 0));
    EXPECT_EQ(display_, (TClockDisplay{60, "Математика", 0, "1"}));
}

struct LessonScaleCase {
    const char* Name;
    int LessonScale;
    std::vector<std::int64_t> Warnings;

    friend void PrintTo(const LessonScaleCase& c, std::ostream* out) { *out << c.Name; }
};

class FirstLessonWithScale : public ClockTick, public ::testing::WithParamInterface<LessonScaleCase> {};

TEST_P(FirstLessonWithScale, WarnsWhenTenMinutesOfItRemain) {
    lessonScale_ = GetParam().LessonScale;
    EXPECT_EQ(TickThrough(At(8, 0, 0, 1), At(8, 44, 59, 1)), GetParam().Warnings);
}

INSTANTIATE_TEST_SUITE_P(Table, FirstLessonWithScale,
                         ::testing::Values(LessonScaleCase{"TenWarnsInTheFirstMinute", 10, {At(8, 0, 0, 1)}},
                                           LessonScaleCase{"NineNeverWarns", 9, {}},
                                           LessonScaleCase{"FortyFive", 45, {At(8, 35, 0, 1)}},
                                           LessonScaleCase{"SeventyNeverWarns", 70, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClockTick, ANamelessLessonIsAWindowAndBlanksCountAsAName) {
    sheet_.Rows[0].NameText = "";
    sheet_.Rows[1].NameText = "   ";

    TickAt(At(8, 10));
    EXPECT_EQ(display_.LessonText, "Вікно");
    TickAt(At(9, 10));
    EXPECT_EQ(display_.LessonText, "   ");
}

TEST_F(ClockTick, LastEndBeforeFirstStartNeverHasAnEffect) {
    sheet_ = WithTimes(ExampleDay(), 7, "7:00", "7:30");

    EXPECT_TRUE(TickThrough(At(0, 0), At(23, 59, 59), 60'000).empty());
    EXPECT_EQ(display_, Untouched);
}

// A text that does not parse ends the tick: what was written stays, nothing after runs, and the
// flag is not armed.
struct FailingTickCase {
    const char* Name;
    TDaySheet Sheet;
    std::int64_t Now;
    const char* Message;
    TClockDisplay Shown;

    friend void PrintTo(const FailingTickCase& c, std::ostream* out) { *out << c.Name; }
};

class FailingTick : public ClockTick, public ::testing::WithParamInterface<FailingTickCase> {};

TEST_P(FailingTick, StopsAtTheTextThatDoesNotParse) {
    sheet_ = GetParam().Sheet;
    warningGiven_ = WarningFlag::Given;

    try {
        TickAt(GetParam().Now);
        ADD_FAILURE() << "the tick did not fail";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), GetParam().Message);
    }
    EXPECT_EQ(display_, GetParam().Shown);
    EXPECT_EQ(warningGiven_, WarningFlag::Given);
}

TDaySheet WithStart(TDaySheet sheet, int row, std::string start) {
    sheet.Rows.at(static_cast<std::size_t>(row - 1)).StartText = std::move(start);
    return sheet;
}

TDaySheet WithEnd(TDaySheet sheet, int row, std::string end) {
    sheet.Rows.at(static_cast<std::size_t>(row - 1)).EndText = std::move(end);
    return sheet;
}

INSTANTIATE_TEST_SUITE_P(Table, FailingTick,
                         ::testing::Values(FailingTickCase{"EmptyEditor", TDaySheet{}, At(9, 0),
                                                           "'' is not a valid time", Untouched},
                                           FailingTickCase{"LastEndOnceTheDayHasBegun",
                                                           WithEnd(ExampleDay(), 7, "14:2O"), At(8, 1),
                                                           "'14:2O' is not a valid time", Untouched},
                                           FailingTickCase{"EmptyStartOfALaterRowAfterTheMatchingRowIsShown",
                                                           WithStart(ExampleDay(), 6, ""),
                                                           At(9, 0),
                                                           "'' is not a valid time",
                                                           {60, "Українська мова", 5, "6"}},
                                           FailingTickCase{"EmptyStartOfALaterRowInABreak",
                                                           WithStart(ExampleDay(), 6, ""),
                                                           At(8, 50),
                                                           "'' is not a valid time",
                                                           {50, "untouched", -1, "untouched"}},
                                           FailingTickCase{"EndOfARowWhoseStartHasPassed",
                                                           WithEnd(ExampleDay(), 3, "10:3x"),
                                                           At(10, 0),
                                                           "'10:3x' is not a valid time",
                                                           {120, "untouched", -1, "untouched"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClockTick, AnEndIsNotReadBeforeItsRowHasStarted) {
    sheet_ = WithEnd(ExampleDay(), 3, "10:3x");

    TickAt(At(9, 0));

    EXPECT_EQ(display_, (TClockDisplay{60, "Українська мова", 5, "6"}));
}

TEST(ClearLessonDisplay, EmptiesTheLessonAndKeepsTheDayBar) {
    TClockDisplay display{120, "Історія", 30, "31"};

    ClearLessonDisplay(display);

    EXPECT_EQ(display, (TClockDisplay{120, "", 0, ""}));
}

} // namespace
} // namespace urokolad
