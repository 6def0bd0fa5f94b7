// SPDX-License-Identifier: GPL-3.0-or-later
// One schedule file that other computers and other accounts save too: the session follows their
// changes while it holds no unsaved edits, keeps its edits otherwise, and asks before a save writes
// over a change of theirs.
#include "FailingFileCalls.h"
#include "ScheduleFolder.h"
#include "fixtures/Days.h"
#include "schedule/DaySheetOperations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace urokolad::testing {
namespace {

namespace fs = std::filesystem;

const std::string ChangedElsewhereQuestion =
    "Розклад у файлі data.txt змінено на іншому комп'ютері або іншим користувачем. "
    "Записати ваш розклад замість нього?";

TScheduleTable WeekWith(const TDaySheet& wednesdayOfType2) {
    TScheduleTable week = TableOf({true, Pattern(FileSize, 40)});
    WriteDaySheet(week, 2, 4, wednesdayOfType2);
    return week;
}

const TScheduleTable Ours = WeekWith(ExampleDay());
const TScheduleTable Theirs = WeekWith(WithTimes(ExampleDay(), 1, "8:30", "9:15"));

// The session shows Wednesday of schedule type 2 of our week, as loaded from the file.
class SharedFile : public ScheduleFolder {
protected:
    void SetUp() override {
        ScheduleFolder::SetUp();
        WriteFile(BytesOf(Ours));
        editor_->ShowStartDay(4);
        ASSERT_TRUE(editor_->OpenScheduleFile());
        editor_->SelectScheduleType(2);
    }

    void SomeoneSaves(const TScheduleTable& table) const { WriteFile(BytesOf(table)); }
    FileFollow Follow() { return editor_->Follow(ReadScheduleFile(path_, *files_)); }
};

struct FollowCase {
    const char* Name;
    std::function<void(SharedFile&, FakeScheduleView&, ScheduleEditor&)> Meanwhile;
    FileFollow Followed;
};

class FollowingAChange : public SharedFile, public ::testing::WithParamInterface<FollowCase> {};

// Loaded, the change shows in the same type and weekday; held back, the edits stay as they are.
TEST_P(FollowingAChange, LoadsItOnlyWhereNoEditWouldBeLost) {
    GetParam().Meanwhile(*this, view_, *editor_);
    const TDaySheet shownBefore = view_.Editor;
    const TScheduleTable tableBefore = editor_->Table();
    SomeoneSaves(Theirs);

    EXPECT_EQ(Follow(), GetParam().Followed);

    if (GetParam().Followed == FileFollow::Loaded) {
        EXPECT_EQ(editor_->Table(), Theirs);
        EXPECT_EQ(view_.Editor, ReadDaySheet(Theirs, 2, 4));
    } else {
        EXPECT_EQ(editor_->Table(), tableBefore);
        EXPECT_EQ(view_.Editor, shownBefore);
    }
    EXPECT_EQ(editor_->CurrentSelection().ScheduleType, 2);
    EXPECT_EQ(editor_->CurrentSelection().CurrentDay, 4);
    EXPECT_TRUE(view_.Messages.empty());
    EXPECT_TRUE(view_.Questions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FollowingAChange,
    ::testing::Values(FollowCase{"NoEdits", [](auto&, auto&, auto&) {}, FileFollow::Loaded},
                      FollowCase{"AnEditBeingTyped",
                                 [](auto&, auto& view, auto&) { view.Editor.Rows[2].NameText = "Алгебра"; },
                                 FileFollow::HeldBack},
                      FollowCase{"AnEditStoredByAStepToAnotherDay",
                                 [](auto&, auto& view, auto& editor) {
                                     view.Editor.Rows[2].NameText = "Алгебра";
                                     editor.NextDay();
                                     editor.PreviousDay();
                                 },
                                 FileFollow::HeldBack},
                      FollowCase{"TimesCopiedToTheWeek",
                                 [](auto&, auto& view, auto& editor) {
                                     view.Editor = WithTimes(view.Editor, 1, "8:05", "8:50");
                                     editor.CopyTimesToWeek();
                                     view.Messages.clear();
                                 },
                                 FileFollow::HeldBack},
                      FollowCase{"AnEditTypedAndUndone",
                                 [](auto&, auto& view, auto&) {
                                     view.Editor.Rows[2].NameText = "Алгебра";
                                     view.Editor = ReadDaySheet(Ours, 2, 4);
                                 },
                                 FileFollow::Loaded}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SharedFile, WhatThisSessionLastReadOrWroteIsNoChange) {
    SomeoneSaves(Ours); // The same bytes again.
    EXPECT_EQ(Follow(), FileFollow::Unchanged);

    view_.Editor.Rows[0].NameText = "Алгебра";
    editor_->Save();
    EXPECT_EQ(Follow(), FileFollow::Unchanged);
    EXPECT_EQ(view_.Editor.Rows[0].NameText, "Алгебра");
}

// Another computer in the middle of its save, or a share that is away: what the session has stays.
TEST_F(SharedFile, AFileThatIsNotThereForAMomentIsNoChange) {
    fs::remove(file_);
    EXPECT_EQ(Follow(), FileFollow::Unchanged);
    EXPECT_EQ(editor_->Table(), Ours);

    SomeoneSaves(Theirs);
    EXPECT_EQ(Follow(), FileFollow::Loaded);
}

TEST_F(SharedFile, AFileThatCannotBeReadForAMomentGivesNothingToFollow) {
    const std::unique_ptr<FileCalls> denying = FailingFileCalls::DenyingAccess();
    EXPECT_EQ(LookAtScheduleFile(path_, *denying), std::nullopt);

    fs::remove(file_);
    EXPECT_EQ(LookAtScheduleFile(path_, *files_), ScheduleFileContent{});
}

// Start-up found no file, or none that it could read: the first one read whole is followed, and
// then counts as read, so that the save asks nothing.
class StartWithoutASchedule : public SharedFile {
protected:
    void ExpectTheFirstFileReadWholeIsFollowed(ScheduleEditor& session, FakeScheduleView& startedView) {
        SomeoneSaves(Theirs);
        EXPECT_EQ(session.Follow(ReadScheduleFile(path_, *files_)), FileFollow::Loaded);
        EXPECT_EQ(startedView.Editor, ReadDaySheet(Theirs, 1, 4));

        startedView.Editor.Rows[0].NameText = "Алгебра";
        session.Save();
        EXPECT_TRUE(startedView.Questions.empty());
        EXPECT_EQ(ReadSlot(TableOf({true, ReadFile()}), 1, 4, NameSlot(1)), "Алгебра");
    }

    FakeScheduleView startedView_;
};

TEST_F(StartWithoutASchedule, AMissingFileThatComesIsFollowed) {
    fs::remove(file_);
    ScheduleEditor session(startedView_, *files_, path_);
    session.ShowStartDay(4);
    ASSERT_FALSE(session.OpenScheduleFile());

    ExpectTheFirstFileReadWholeIsFollowed(session, startedView_);
}

TEST_F(StartWithoutASchedule, AnUnreadableFileThatBecomesReadableIsFollowed) {
    const std::unique_ptr<FileCalls> denyingOnce = FailingFileCalls::DenyingAccess(1);
    ScheduleEditor session(startedView_, *denyingOnce, path_);
    session.ShowStartDay(4);
    ASSERT_THROW(session.OpenScheduleFile(), EInOutError);

    ExpectTheFirstFileReadWholeIsFollowed(session, startedView_);
}

TEST_F(SharedFile, ASaveOverSomeoneElsesChangeWritesOnlyOnYes) {
    SomeoneSaves(Theirs);
    view_.Editor.Rows[2].NameText = "Алгебра";
    const TDaySheet edited = view_.Editor;

    editor_->Save();
    EXPECT_EQ(view_.Questions, std::vector{ChangedElsewhereQuestion});
    EXPECT_EQ(ReadFile(), BytesOf(Theirs));
    EXPECT_EQ(view_.Editor, edited);
    EXPECT_EQ(editor_->Table(), Ours);
    EXPECT_TRUE(view_.Messages.empty());

    view_.Answer = true;
    editor_->Save();
    EXPECT_EQ(view_.Questions.size(), 2u);
    EXPECT_EQ(ReadSlot(TableOf({true, ReadFile()}), 2, 4, NameSlot(3)), "Алгебра");
    EXPECT_EQ(view_.Messages, std::vector{SavedMessage});
}

TEST_F(SharedFile, AFileChangedBackToWhatThisSessionReadAsksNothing) {
    SomeoneSaves(Theirs);
    SomeoneSaves(Ours);
    view_.Editor.Rows[2].NameText = "Алгебра";

    editor_->Save();

    EXPECT_TRUE(view_.Questions.empty());
    EXPECT_EQ(view_.Messages, std::vector{SavedMessage});
}

// The question may stay open for minutes: a change saved meanwhile is asked about again, and a
// change offered to the session meanwhile waits for the save to end.
TEST_F(SharedFile, AChangeWhileTheQuestionIsOpenIsAskedAboutAndNotFollowed) {
    SomeoneSaves(Theirs);
    view_.Editor.Rows[2].NameText = "Алгебра";
    view_.Answer = true;
    std::vector<FileFollow> followedMeanwhile;
    view_.WhileAsking = [&] {
        if (view_.Questions.size() == 1) {
            SomeoneSaves(WeekWith(Day({{"9:00", "9:45", "Фізика"}})));
        }
        followedMeanwhile.push_back(Follow());
    };

    editor_->Save();

    EXPECT_EQ(view_.Questions.size(), 2u);
    EXPECT_EQ(followedMeanwhile, (std::vector{FileFollow::HeldBack, FileFollow::HeldBack}));
    EXPECT_EQ(ReadSlot(TableOf({true, ReadFile()}), 2, 4, NameSlot(3)), "Алгебра");
}

} // namespace
} // namespace urokolad::testing
