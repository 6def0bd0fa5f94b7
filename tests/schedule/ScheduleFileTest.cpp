// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule file on every system: loading, saving and refused saves, in a folder with a Cyrillic
// name.
#include "schedule/ScheduleFile.h"

#include "FailingFileCalls.h"
#include "FaultCases.h"
#include "FileAge.h"
#include "NumberedTables.h"
#include "ScheduleFolder.h"
#include "fixtures/Days.h"
#include "schedule/DaySheetOperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace urokolad {
namespace {

namespace fs = std::filesystem;
using namespace testing;

TEST_F(ScheduleFile, AMissingFileIsReportedAndTheSaveCreatesIt) { ExpectStartsMissingAndSaves(*files_); }

TEST_F(ScheduleFile, AFileInAMissingFolderIsReportedMissing) {
    path_ = Utf8(folder_ / "gone" / "data.txt");
    ScheduleEditor session(view_, *files_, path_);
    EXPECT_FALSE(session.OpenScheduleFile());
    EXPECT_EQ(view_.Messages, std::vector{MissingMessage});
}

// Nothing can be lost there, and the save refuses it.
TEST_F(ScheduleFile, AFolderNamedLikeTheFileCountsAsMissing) {
    fs::create_directory(file_);
    EXPECT_FALSE(editor_->OpenScheduleFile());
    EXPECT_EQ(view_.Messages, std::vector{MissingMessage});
    view_.Messages.clear();
    ExpectRefused(5, "File access denied", [&] { editor_->Save(); });
}

// Someone else made it, so the save asks before it writes over it.
TEST_F(ScheduleFile, AFileThatAppearsAfterAStartWithoutOneIsSavedOverOnlyOnYes) {
    ASSERT_FALSE(editor_->OpenScheduleFile());
    view_.Messages.clear();
    const std::string theirs = Pattern(FileSize, 3);
    WriteFile(theirs);
    view_.Editor.Rows[0].StartText = "8:00";

    editor_->Save();
    EXPECT_EQ(ReadFile(), theirs);
    EXPECT_TRUE(view_.Messages.empty());

    view_.Answer = true;
    editor_->Save();
    EXPECT_EQ(ReadFile(), BytesOf(editor_->Table()));
    EXPECT_EQ(ReadSlot(editor_->Table(), 1, 2, StartSlot(1)), "8:00");
    EXPECT_EQ(view_.Messages, std::vector{SavedMessage});
}

// Whatever it holds stays out of sight, so it must not give way to one typed day and zeros.
TEST_F(ScheduleFile, AFileThatCannotBeReadIsNeverSavedOver) {
    const std::string unseen = Pattern(FileSize, 5);
    WriteFile(unseen);
    const std::unique_ptr<FileCalls> denying = FailingFileCalls::DenyingAccess();
    ScheduleEditor session(view_, *denying, path_);
    ExpectRefused(5, "File access denied", [&] { session.OpenScheduleFile(); });
    view_.Editor.Rows[0].NameText = "Алгебра";
    view_.Answer = true;

    ExpectRefused(5, "File access denied", [&] { session.Save(); });

    EXPECT_EQ(ReadFile(), unseen);
    EXPECT_TRUE(view_.Questions.empty());
}

TEST_F(ScheduleFile, AReadOnlyFileLoads) {
    const std::string content = Pattern(FileSize, 2);
    WriteFile(content);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_TRUE(editor_->OpenScheduleFile());
    EXPECT_EQ(BytesOf(editor_->Table()), content);
    EXPECT_TRUE(view_.Messages.empty());
}

// No write, no lock kept, no change of its modification time: the file can be removed at once.
TEST_F(ScheduleFile, ALoadedFileIsLeftAsItWas) {
    const std::string week = Pattern(FileSize, 3);
    WriteFile(week);
    const auto lastWritten = fs::last_write_time(file_) - std::chrono::hours(24);
    fs::last_write_time(file_, lastWritten);

    ASSERT_TRUE(editor_->OpenScheduleFile());

    EXPECT_EQ(fs::last_write_time(file_), lastWritten);
    EXPECT_EQ(ReadFile(), week);
    EXPECT_TRUE(fs::remove(file_));
}

class ScheduleFileOfSize : public ScheduleFile, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ScheduleFileOfSize, FillsTheTableFromItsStartAndIsSavedWhole) {
    const std::string content = Pattern(GetParam(), 3);
    WriteFile(content);

    EXPECT_TRUE(editor_->OpenScheduleFile());
    const std::size_t loaded = std::min(content.size(), FileSize);
    EXPECT_EQ(BytesOf(editor_->Table()).substr(0, loaded), content.substr(0, loaded));
    EXPECT_EQ(BytesOf(editor_->Table()).substr(loaded), std::string(FileSize - loaded, '\0'));
    EXPECT_TRUE(view_.Messages.empty());

    editor_->Save();
    EXPECT_EQ(ReadFile(), BytesOf(editor_->Table()));
    EXPECT_EQ(view_.Messages, std::vector{SavedMessage});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScheduleFileOfSize, ::testing::Values(0u, 100u, 21420u, 30000u),
                         [](const auto& info) { return "Bytes" + std::to_string(info.param); });

TEST_F(ScheduleFile, SavingWithNoFileThereCreatesOneOfTheTablesBytes) {
    WriteSlot(table_, 1, 2, 0, "8:00");

    SaveScheduleFile(table_, path_, *files_);

    std::string expected(FileSize, '\0');
    expected.replace(0, 5,
                     "\x04"
                     "8:00");
    EXPECT_EQ(ReadFile(), expected);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(ScheduleFile, AFileLoadedAndSavedUneditedComesBackByteForByte) {
    std::string content = Pattern(FileSize, 4);
    content[1020] = static_cast<char>(255); // Length byte of type 1 Monday's last name slot.
    WriteFile(content);
    ASSERT_TRUE(editor_->OpenScheduleFile());

    editor_->Save();

    EXPECT_EQ(ReadFile(), content);
}

TEST_F(ScheduleFile, TheSaveCommandStoresAnEditOfTheShownDayFirst) {
    WriteDaySheet(table_, 1, 3, ExampleDay());
    WriteFile(BytesOf(table_));
    editor_->ShowStartDay(3); // Tuesday.
    ASSERT_TRUE(editor_->OpenScheduleFile());
    view_.Editor.Rows[1].NameText = "Англійська мова";

    editor_->Save();

    TScheduleTable saved{};
    ASSERT_TRUE(LoadScheduleFile(saved, path_, *files_));
    EXPECT_EQ(ReadSlot(saved, 1, 3, NameSlot(2)), "Англійська мова");
    EXPECT_EQ(BytesOf(editor_->Table()), BytesOf(saved));
    EXPECT_EQ(view_.Messages, std::vector{SavedMessage});
}

TEST_F(RefusedSave, AReadOnlyFileIsAccessDeniedAndStaysAsItWas) {
    const std::string old = Pattern(FileSize, 7);
    WriteFile(old);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read);
    WriteSlot(table_, 1, 2, 14, "New");

    ExpectRefused(5, "File access denied");

    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(RefusedSave, AFolderNamedLikeTheFileIsAccessDenied) {
    fs::create_directory(file_);
    ExpectRefused(5, "File access denied");
    EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(RefusedSave, AFailedSaveLeavesTheTableAsItWas) {
    fs::create_directory(file_);
    ASSERT_FALSE(editor_->OpenScheduleFile());
    view_.Messages.clear();
    view_.Editor.Rows[0].StartText = "8:10";
    const std::string before = BytesOf(editor_->Table());

    ExpectRefused(5, "File access denied", [&] { editor_->Save(); });

    EXPECT_EQ(BytesOf(editor_->Table()), before);
}

// Two saves of one file at once, as two staff saving in the same second, or one teacher signed in
// twice, make them: the second runs whole while the first writes its bytes, or between its flush
// and its rename. Each writes a temporary file of its own, so both go through, the file holds the
// one renamed last, whole, and nothing is left beside it.
TEST_F(ScheduleFile, TwoSavesAtOnceBothGoThroughWhole) {
    const SaveSteps steps = StepsOfASave();
    for (const Step meanwhile : {steps.Write, steps.Rename}) {
        SaveScheduleFile(NumberedTable(0), path_, *files_);
        FailingFileCalls firstSave(Step::None, 0);
        firstSave.Before(meanwhile, [&] { SaveScheduleFile(NumberedTable(2), path_, *files_); });

        SaveScheduleFile(NumberedTable(1), path_, firstSave);

        EXPECT_EQ(NumberOfWholeTable(ReadFile()), 1u);
        EXPECT_EQ(firstSave.Renames, 1) << "replaced whole, not written in place";
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }
}

// A save cut off by a crash leaves its temporary file behind. A later save clears such files once
// they are old enough that no save can still be writing them, and only those: a younger one may be
// another save's at work, and other files' are not the save's business.
TEST_F(ScheduleFile, ALaterSaveClearsOldLeftoversOfTheFileOnly) {
    WriteFile(Pattern(FileSize, 9));
    const auto leave = [&](const std::string& name, std::chrono::minutes age) {
        std::ofstream(folder_ / name, std::ios::binary) << "half a sa";
        MakeOlder(folder_ / name, age);
    };
    using namespace std::chrono_literals;
    leave("data.txt.saving", 11min); // An earlier version's name.
    leave("data.txt.school-pc-4242-0badf00d.saving", 11min);
    leave("data.txt.school-pc-4243-0badf00e.saving", 9min);
    leave("week.bin.school-pc-4242-0badf00d.saving", 60min);

    SaveScheduleFile(table_, path_, *files_);

    EXPECT_EQ(ReadFile(), BytesOf(table_));
    EXPECT_EQ(FolderEntries(),
              (std::vector<std::string>{"data.txt", "data.txt.school-pc-4243-0badf00e.saving",
                                        "week.bin.school-pc-4242-0badf00d.saving"}));
}

// One that cannot be removed (another account's, say) stops no save from replacing the file whole.
TEST_F(ScheduleFile, ALeftoverThatCannotBeRemovedStopsNoReplacement) {
    WriteFile(Pattern(FileSize, 9));
    std::ofstream(folder_ / "data.txt.saving", std::ios::binary) << "half a sa";
    MakeOlder(folder_ / "data.txt.saving", std::chrono::hours(1));
    FailingFileCalls refusingRemoval(StepsOfASave().Removal, FailingFileCalls::AccessDenied);

    SaveScheduleFile(table_, path_, refusingRemoval);

    EXPECT_EQ(ReadFile(), BytesOf(table_));
    EXPECT_EQ(refusingRemoval.Renames, 1) << "replaced whole, not written in place";
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"data.txt", "data.txt.saving"}));
}

// Where the folder takes no temporary file, the save writes over the file itself.
TEST_F(ScheduleFile, AFolderNamedLikeTheTemporaryFileStopsNoSave) {
    WriteFile(Pattern(FileSize, 15));
    fs::create_directory(folder_ / "data.txt.saving");
    fs::create_directory(folder_ / "other"); // Also with no file there yet.
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");

    SaveScheduleFile(table_, path_, *files_);
    fs::create_directory(folder_ / "other" / "data.txt.saving");
    SaveScheduleFile(table_, Utf8(folder_ / "other" / "data.txt"), *files_);

    EXPECT_EQ(ReadFile(), BytesOf(table_));
    EXPECT_EQ(ReadWholeFile(folder_ / "other" / "data.txt"), BytesOf(table_));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"data.txt", "data.txt.saving", "other"}));
}

} // namespace
} // namespace urokolad
