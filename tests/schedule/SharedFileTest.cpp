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
        editor->ShowStartDay(4);
        ASSERT_TRUE(editor->OpenScheduleFile());
        editor->SelectScheduleType(2);
    }

    void SomeoneSaves(const TScheduleTable& table) const { WriteFile(BytesOf(table)); }
    FileFollow Follow() { return editor->Follow(ReadScheduleFile(path, *files)); }
};

struct FollowCase {
    const char* name;
    std::function<void(SharedFile&, FakeScheduleView&, ScheduleEditor&)> meanwhile;
    FileFollow followed;
};

class FollowingAChange : public SharedFile, public ::testing::WithParamInterface<FollowCase> {};

// Loaded, the change shows in the same type and weekday; held back, the edits stay as they are.
TEST_P(FollowingAChange, LoadsItOnlyWhereNoEditWouldBeLost) {
    GetParam().meanwhile(*this, view, *editor);
    const TDaySheet shownBefore = view.editor;
    const TScheduleTable tableBefore = editor->Table();
    SomeoneSaves(Theirs);

    EXPECT_EQ(Follow(), GetParam().followed);

    if (GetParam().followed == FileFollow::Loaded) {
        EXPECT_EQ(editor->Table(), Theirs);
        EXPECT_EQ(view.editor, ReadDaySheet(Theirs, 2, 4));
    } else {
        EXPECT_EQ(editor->Table(), tableBefore);
        EXPECT_EQ(view.editor, shownBefore);
    }
    EXPECT_EQ(editor->CurrentSelection().ScheduleType, 2);
    EXPECT_EQ(editor->CurrentSelection().CurrentDay, 4);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FollowingAChange,
    ::testing::Values(FollowCase{"NoEdits", [](auto&, auto&, auto&) {}, FileFollow::Loaded},
                      FollowCase{"AnEditBeingTyped",
                                 [](auto&, auto& view, auto&) { view.editor.Rows[2].NameText = "Алгебра"; },
                                 FileFollow::HeldBack},
                      FollowCase{"AnEditStoredByAStepToAnotherDay",
                                 [](auto&, auto& view, auto& editor) {
                                     view.editor.Rows[2].NameText = "Алгебра";
                                     editor.NextDay();
                                     editor.PreviousDay();
                                 },
                                 FileFollow::HeldBack},
                      FollowCase{"TimesCopiedToTheWeek",
                                 [](auto&, auto& view, auto& editor) {
                                     view.editor = WithTimes(view.editor, 1, "8:05", "8:50");
                                     editor.CopyTimesToWeek();
                                     view.messages.clear();
                                 },
                                 FileFollow::HeldBack},
                      FollowCase{"AnEditTypedAndUndone",
                                 [](auto&, auto& view, auto&) {
                                     view.editor.Rows[2].NameText = "Алгебра";
                                     view.editor = ReadDaySheet(Ours, 2, 4);
                                 },
                                 FileFollow::Loaded}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedFile, WhatThisSessionLastReadOrWroteIsNoChange) {
    SomeoneSaves(Ours); // The same bytes again.
    EXPECT_EQ(Follow(), FileFollow::Unchanged);

    view.editor.Rows[0].NameText = "Алгебра";
    editor->Save();
    EXPECT_EQ(Follow(), FileFollow::Unchanged);
    EXPECT_EQ(view.editor.Rows[0].NameText, "Алгебра");
}

// Another computer in the middle of its save, or a share that is away: what the session has stays.
TEST_F(SharedFile, AFileThatIsNotThereForAMomentIsNoChange) {
    fs::remove(file);
    EXPECT_EQ(Follow(), FileFollow::Unchanged);
    EXPECT_EQ(editor->Table(), Ours);

    SomeoneSaves(Theirs);
    EXPECT_EQ(Follow(), FileFollow::Loaded);
}

TEST_F(SharedFile, AFileThatCannotBeReadForAMomentGivesNothingToFollow) {
    const std::unique_ptr<FileCalls> denying = FailingFileCalls::DenyingAccess();
    EXPECT_EQ(LookAtScheduleFile(path, *denying), std::nullopt);

    fs::remove(file);
    EXPECT_EQ(LookAtScheduleFile(path, *files), ScheduleFileContent{});
}

// Start-up found no file, or none that it could read: the first one read whole is followed, and
// then counts as read, so that the save asks nothing.
class StartWithoutASchedule : public SharedFile {
protected:
    void ExpectTheFirstFileReadWholeIsFollowed(ScheduleEditor& session, FakeScheduleView& startedView) {
        SomeoneSaves(Theirs);
        EXPECT_EQ(session.Follow(ReadScheduleFile(path, *files)), FileFollow::Loaded);
        EXPECT_EQ(startedView.editor, ReadDaySheet(Theirs, 1, 4));

        startedView.editor.Rows[0].NameText = "Алгебра";
        session.Save();
        EXPECT_TRUE(startedView.questions.empty());
        EXPECT_EQ(ReadSlot(TableOf({true, ReadFile()}), 1, 4, NameSlot(1)), "Алгебра");
    }

    FakeScheduleView startedView;
};

TEST_F(StartWithoutASchedule, AMissingFileThatComesIsFollowed) {
    fs::remove(file);
    ScheduleEditor session(startedView, *files, path);
    session.ShowStartDay(4);
    ASSERT_FALSE(session.OpenScheduleFile());

    ExpectTheFirstFileReadWholeIsFollowed(session, startedView);
}

TEST_F(StartWithoutASchedule, AnUnreadableFileThatBecomesReadableIsFollowed) {
    const std::unique_ptr<FileCalls> denyingOnce = FailingFileCalls::DenyingAccess(1);
    ScheduleEditor session(startedView, *denyingOnce, path);
    session.ShowStartDay(4);
    ASSERT_THROW(session.OpenScheduleFile(), EInOutError);

    ExpectTheFirstFileReadWholeIsFollowed(session, startedView);
}

TEST_F(SharedFile, ASaveOverSomeoneElsesChangeWritesOnlyOnYes) {
    SomeoneSaves(Theirs);
    view.editor.Rows[2].NameText = "Алгебра";
    const TDaySheet edited = view.editor;

    editor->Save();
    EXPECT_EQ(view.questions, std::vector{ChangedElsewhereQuestion});
    EXPECT_EQ(ReadFile(), BytesOf(Theirs));
    EXPECT_EQ(view.editor, edited);
    EXPECT_EQ(editor->Table(), Ours);
    EXPECT_TRUE(view.messages.empty());

    view.answer = true;
    editor->Save();
    EXPECT_EQ(view.questions.size(), 2u);
    EXPECT_EQ(ReadSlot(TableOf({true, ReadFile()}), 2, 4, NameSlot(3)), "Алгебра");
    EXPECT_EQ(view.messages, std::vector{SavedMessage});
}

TEST_F(SharedFile, AFileChangedBackToWhatThisSessionReadAsksNothing) {
    SomeoneSaves(Theirs);
    SomeoneSaves(Ours);
    view.editor.Rows[2].NameText = "Алгебра";

    editor->Save();

    EXPECT_TRUE(view.questions.empty());
    EXPECT_EQ(view.messages, std::vector{SavedMessage});
}

// The question may stay open for minutes: a change saved meanwhile is asked about again, and a
// change offered to the session meanwhile waits for the save to end.
TEST_F(SharedFile, AChangeWhileTheQuestionIsOpenIsAskedAboutAndNotFollowed) {
    SomeoneSaves(Theirs);
    view.editor.Rows[2].NameText = "Алгебра";
    view.answer = true;
    std::vector<FileFollow> followedMeanwhile;
    view.whileAsking = [&] {
        if (view.questions.size() == 1) {
            SomeoneSaves(WeekWith(Day({{"9:00", "9:45", "Фізика"}})));
        }
        followedMeanwhile.push_back(Follow());
    };

    editor->Save();

    EXPECT_EQ(view.questions.size(), 2u);
    EXPECT_EQ(followedMeanwhile, (std::vector{FileFollow::HeldBack, FileFollow::HeldBack}));
    EXPECT_EQ(ReadSlot(TableOf({true, ReadFile()}), 2, 4, NameSlot(3)), "Алгебра");
}

} // namespace
} // namespace urokolad::testing
