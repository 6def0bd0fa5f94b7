// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/DaySheetOperations.h"

#include "fixtures/Days.h"
#include "schedule/FakeScheduleView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

namespace urokolad {
namespace {

using testing::Day;
using testing::ExampleDay;
using testing::FakeScheduleView;

class DaySheetOperations : public ::testing::Test {
protected:
    // Shows `day` of `scheduleType` as start-up would, with that day's rows stored in the table.
    void Show(int scheduleType, int day, const TDaySheet& rows) {
        selection_ = {scheduleType, day};
        WriteDaySheet(table_, scheduleType, day, rows);
        LoadDaySheet(table_, selection_, view_);
    }

    bool TableEquals(const TScheduleTable& other) const {
        return std::memcmp(&table_, &other, sizeof table_) == 0;
    }

    TScheduleTable table_{};
    Selection selection_;
    FakeScheduleView view_;
};

TEST_F(DaySheetOperations, NextDayStoresTheShownDayAndShowsTheNext) {
    const TDaySheet tuesday = Day({{"8:30", "9:15", "Алгебра"}});
    Show(1, 2, ExampleDay());
    WriteDaySheet(table_, 1, 3, tuesday);
    view_.Editor.Rows[6].NameText = "Інформатика";

    NextDay(table_, selection_, view_);

    EXPECT_EQ(ReadSlot(table_, 1, 2, 20), "Інформатика");
    EXPECT_EQ(selection_.CurrentDay, 3);
    EXPECT_EQ(view_.Editor, tuesday);
    EXPECT_EQ(view_.DayLabel, "Вівторок");
    EXPECT_EQ(view_.LessonLabel, "");
}

TEST_F(DaySheetOperations, PreviousDayStoresTheShownDayAndShowsThePrevious) {
    Show(2, 4, ExampleDay());
    view_.Editor.Rows[0].StartText = "7:55";

    PreviousDay(table_, selection_, view_);

    EXPECT_EQ(ReadSlot(table_, 2, 4, 0), "7:55");
    EXPECT_EQ(selection_.CurrentDay, 3);
    EXPECT_EQ(view_.Editor, TDaySheet{});
    EXPECT_EQ(view_.DayLabel, "Вівторок");
    EXPECT_EQ(view_.LessonLabel, "");
}

TEST_F(DaySheetOperations, ANameStoredBySteppingComesBackAsItsFirstFiftyCharacters) {
    Show(1, 2, ExampleDay());
    view_.Editor.Rows[0].NameText = std::string(60, 'n');

    NextDay(table_, selection_, view_);
    PreviousDay(table_, selection_, view_);

    EXPECT_EQ(view_.Editor.Rows[0].NameText, std::string(50, 'n'));
}

struct WeekEndCase {
    const char* Name;
    int Day;
    void (*Step)(TScheduleTable&, Selection&, ScheduleView&);

    friend void PrintTo(const WeekEndCase& c, std::ostream* out) { *out << c.Name; }
};

class StepAtTheEndOfTheWeek : public DaySheetOperations, public ::testing::WithParamInterface<WeekEndCase> {};

TEST_P(StepAtTheEndOfTheWeek, StoresNothingAndOnlyEmptiesTheLessonLabel) {
    Show(1, GetParam().Day, ExampleDay());
    view_.Editor.Rows[0].NameText = "Edited";
    view_.DayLabel = "shown";
    const TScheduleTable before = table_;
    const TDaySheet shown = view_.Editor;

    GetParam().Step(table_, selection_, view_);

    EXPECT_TRUE(TableEquals(before));
    EXPECT_EQ(selection_.CurrentDay, GetParam().Day);
    EXPECT_EQ(view_.Editor, shown);
    EXPECT_EQ(view_.DayLabel, "shown");
    EXPECT_EQ(view_.LessonLabel, "");
}

INSTANTIATE_TEST_SUITE_P(Table, StepAtTheEndOfTheWeek,
                         ::testing::Values(WeekEndCase{"NextOnFriday", 6, NextDay},
                                           WeekEndCase{"PreviousOnMonday", 2, PreviousDay}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DaySheetOperations, AFridayEditSurvivesNextDayAndIsStoredByPreviousDay) {
    Show(1, 6, ExampleDay());
    view_.Editor.Rows[1].NameText = "Правознавство";

    NextDay(table_, selection_, view_);
    EXPECT_EQ(ReadSlot(table_, 1, 6, 15), "Українська мова");

    PreviousDay(table_, selection_, view_);
    EXPECT_EQ(ReadSlot(table_, 1, 6, 15), "Правознавство");
    EXPECT_EQ(selection_.CurrentDay, 5);
}

struct StartDayCase {
    const char* Name;
    int Today;
    int ShownDay;
    const char* Caption;

    friend void PrintTo(const StartDayCase& c, std::ostream* out) { *out << c.Name; }
};

class PickStartDayOn : public ::testing::TestWithParam<StartDayCase> {};

TEST_P(PickStartDayOn, ShowsTodayOrMondayAtTheWeekend) {
    Selection selection;
    FakeScheduleView view;

    PickStartDay(selection, view, GetParam().Today);

    EXPECT_EQ(selection.CurrentDay, GetParam().ShownDay);
    EXPECT_EQ(view.DayLabel, GetParam().Caption);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PickStartDayOn,
    ::testing::Values(StartDayCase{"Sunday", 1, 2, "Понеділок"}, StartDayCase{"Monday", 2, 2, "Понеділок"},
                      StartDayCase{"Tuesday", 3, 3, "Вівторок"}, StartDayCase{"Wednesday", 4, 4, "Серерда"},
                      StartDayCase{"Thursday", 5, 5, "Четверг"}, StartDayCase{"Friday", 6, 6, "Пя'тниця"},
                      StartDayCase{"Saturday", 7, 2, "Понеділок"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DaySheetOperations, CopyTimesToWeekWritesTheShownTimesIntoEveryWeekdayOfTheTypeInUse) {
    for (int type = 1; type <= 3; ++type) {
        for (int day = 2; day <= 6; ++day) {
            WriteDaySheet(table_, type, day,
                          Day({{"7:00", "7:30", "Урок " + std::to_string(type * 10 + day)}}));
        }
    }
    Show(2, 4, ExampleDay());
    view_.Editor.Rows[3].NameText = "Typed, not stored";
    const TScheduleTable before = table_;
    const TDaySheet shown = view_.Editor;

    CopyTimesToWeek(table_, selection_, view_);

    for (int day = 2; day <= 6; ++day) {
        for (int row = 1; row <= 7; ++row) {
            EXPECT_EQ(ReadSlot(table_, 2, day, StartSlot(row)), shown.Rows[row - 1].StartText);
            EXPECT_EQ(ReadSlot(table_, 2, day, EndSlot(row)), shown.Rows[row - 1].EndText);
            EXPECT_EQ(ReadSlot(table_, 2, day, NameSlot(row)), ReadSlot(before, 2, day, NameSlot(row)));
        }
    }
    EXPECT_EQ(std::memcmp(&table_.Records[0], &before.Records[0], 5 * sizeof(TDayRecord)), 0) << "type 1";
    EXPECT_EQ(std::memcmp(&table_.Records[10], &before.Records[10], 5 * sizeof(TDayRecord)), 0) << "type 3";
    EXPECT_EQ(view_.Editor, shown);
    EXPECT_EQ(selection_.CurrentDay, 4);
    EXPECT_EQ(view_.Messages, std::vector<std::string>{"Розклад дзвінків скопійовано по поточному дню"});
}

TEST_F(DaySheetOperations, SelectScheduleTypeKeepsTheEditsOfTheDayLeft) {
    WriteDaySheet(table_, 2, 2, Day({{"9:00", "9:40", "Type two"}}));
    Show(1, 2, ExampleDay());
    view_.Editor.Rows[0].NameText = "Typed, then type 2 chosen";

    SelectScheduleType(table_, selection_, view_, 2);
    EXPECT_EQ(selection_.ScheduleType, 2);
    EXPECT_EQ(view_.Editor.Rows[0].NameText, "Type two");
    EXPECT_EQ(ReadSlot(table_, 1, 2, NameSlot(1)), "Typed, then type 2 chosen");

    SelectScheduleType(table_, selection_, view_, 1);
    EXPECT_EQ(view_.Editor.Rows[0].NameText, "Typed, then type 2 chosen");
}

TEST_F(DaySheetOperations, SelectScheduleTypeStoresNothingOfAnUneditedDay) {
    // A length byte above 50 in Monday's last name slot, which a store would cut to 50.
    Show(1, 2, ExampleDay());
    reinterpret_cast<unsigned char*>(&table_)[1020] = 255;
    LoadDaySheet(table_, selection_, view_);
    const TScheduleTable before = table_;

    SelectScheduleType(table_, selection_, view_, 3);
    SelectScheduleType(table_, selection_, view_, 1);

    EXPECT_TRUE(TableEquals(before));
}

TEST_F(DaySheetOperations, LoadingAnAllZeroDayEmptiesEveryField) {
    view_.Editor = ExampleDay();

    LoadDaySheet(table_, selection_, view_);

    EXPECT_EQ(view_.Editor, TDaySheet{});
}

TEST_F(DaySheetOperations, StoreDaySheetIfEditedLeavesAnUneditedDayByteForByte) {
    // Stale tails behind every text, and a length byte above 50, as a foreign file may hold them.
    auto* bytes = reinterpret_cast<unsigned char*>(&table_);
    for (std::size_t i = 0; i < sizeof table_; ++i) {
        bytes[i] = static_cast<unsigned char>(i * 7 % 251);
    }
    bytes[1020] = 255;
    selection_ = {1, 2};
    LoadDaySheet(table_, selection_, view_);
    const TScheduleTable before = table_;

    EXPECT_FALSE(StoreDaySheetIfEdited(table_, selection_, view_));
    EXPECT_TRUE(TableEquals(before));

    view_.Editor.Rows[2].EndText = "10:40";
    EXPECT_TRUE(StoreDaySheetIfEdited(table_, selection_, view_));
    EXPECT_EQ(ReadSlot(table_, 1, 2, EndSlot(3)), "10:40");
}

} // namespace
} // namespace urokolad
