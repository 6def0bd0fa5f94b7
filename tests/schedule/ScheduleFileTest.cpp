#include "schedule/ScheduleFile.h"

#include "FailingFileCalls.h"
#include "ScheduleFolder.h"
#include "fixtures/Days.h"
#include "schedule/DaySheetOperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <ostream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace urokolad {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class ScheduleFile : public ScheduleFolder {};

TEST_F(ScheduleFile, AMissingFileIsReportedAndLeavesTheTableEmpty) {
    EXPECT_FALSE(editor->OpenScheduleFile());
    EXPECT_EQ(view.messages, std::vector{MissingMessage});
    EXPECT_EQ(BytesOf(editor->Table()), std::string(FileSize, '\0'));
}

TEST_F(ScheduleFile, AFolderNamedLikeTheFileCountsAsMissing) {
    fs::create_directory(path);
    EXPECT_FALSE(editor->OpenScheduleFile());
    EXPECT_EQ(view.messages, std::vector{MissingMessage});
}

TEST_F(ScheduleFile, AFileThatCannotBeReadCountsAsMissing) {
    WriteFile(Pattern(FileSize, 1));
    FailingFileCalls refusing(FailingFileCalls::Step::Open, EACCES); // As for a file of mode 000.
    EXPECT_FALSE(LoadScheduleFile(table, path, refusing));
    EXPECT_EQ(BytesOf(table), std::string(FileSize, '\0'));
}

TEST_F(ScheduleFile, AReadOnlyFileLoads) {
    const std::string content = Pattern(FileSize, 2);
    WriteFile(content);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_TRUE(editor->OpenScheduleFile());
    EXPECT_EQ(BytesOf(editor->Table()), content);
    EXPECT_TRUE(view.messages.empty());
}

class ScheduleFileOfSize : public ScheduleFile, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ScheduleFileOfSize, FillsTheTableFromItsStartAndIsSavedWhole) {
    const std::string content = Pattern(GetParam(), 3);
    WriteFile(content);

    EXPECT_TRUE(editor->OpenScheduleFile());
    const std::size_t loaded = std::min(content.size(), FileSize);
    EXPECT_EQ(BytesOf(editor->Table()).substr(0, loaded), content.substr(0, loaded));
    EXPECT_EQ(BytesOf(editor->Table()).substr(loaded), std::string(FileSize - loaded, '\0'));
    EXPECT_TRUE(view.messages.empty());

    editor->Save();
    EXPECT_EQ(ReadFile(), BytesOf(editor->Table()));
    EXPECT_EQ(view.messages, std::vector{SavedMessage});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScheduleFileOfSize, ::testing::Values(0u, 100u, 21420u, 30000u),
                         [](const auto& info) { return "Bytes" + std::to_string(info.param); });

TEST_F(ScheduleFile, SavingWithNoFileThereCreatesOneOfTheTablesBytes) {
    WriteSlot(table, 1, 2, 0, "8:00");

    SaveScheduleFile(table, path, *files);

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
    ASSERT_TRUE(editor->OpenScheduleFile());

    editor->Save();

    EXPECT_EQ(ReadFile(), content);
}

TEST_F(ScheduleFile, TheSaveCommandStoresAnEditOfTheShownDayFirst) {
    WriteDaySheet(table, 1, 3, ExampleDay());
    WriteFile(BytesOf(table));
    editor->ShowStartDay(3); // Tuesday.
    ASSERT_TRUE(editor->OpenScheduleFile());
    view.editor.Rows[1].NameText = "Англійська мова";

    editor->Save();

    TScheduleTable saved{};
    ASSERT_TRUE(LoadScheduleFile(saved, path, *files));
    EXPECT_EQ(ReadSlot(saved, 1, 3, NameSlot(2)), "Англійська мова");
    EXPECT_EQ(BytesOf(editor->Table()), BytesOf(saved));
    EXPECT_EQ(view.messages, std::vector{SavedMessage});
}

TEST_F(ScheduleFile, AnExistingFileKeepsItsPermissions) {
    WriteFile(Pattern(FileSize, 5));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    SaveScheduleFile(table, path, *files);

    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadFile(), BytesOf(table));
}

TEST_F(ScheduleFile, ASymbolicLinkKeepsPointingAtTheReplacedFile) {
    fs::create_directory(folder / "store");
    const std::string target = (folder / "store" / "week.bin").string();
    std::ofstream(target, std::ios::binary) << Pattern(FileSize, 6);
    fs::create_symlink("store/week.bin", path);
    WriteSlot(table, 3, 6, 20, "Астрономія");

    SaveScheduleFile(table, path, *files);

    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadWholeFile(target), BytesOf(table));
}

// Each refused save gives its message, leaves the old file as it was, shows no information box
// and leaves no temporary file behind.
class RefusedSave : public ScheduleFolder {};

TEST_F(RefusedSave, AReadOnlyFileIsAccessDeniedAndStaysAsItWas) {
    const std::string old = Pattern(FileSize, 7);
    WriteFile(old);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    WriteSlot(table, 1, 2, 14, "New");

    ExpectRefused(5, "File access denied");

    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(RefusedSave, AFolderNamedLikeTheFileIsAccessDenied) {
    fs::create_directory(path);
    ExpectRefused(5, "File access denied");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(RefusedSave, AMissingFolderIsFileNotFound) {
    path = (folder / "gone" / "data.txt").string();
    ExpectRefused(2, "File not found");
}

TEST_F(RefusedSave, AFailedSaveLeavesTheTableAsItWas) {
    fs::create_directory(path);
    view.editor.Rows[0].StartText = "8:10";
    const std::string before = BytesOf(editor->Table());

    ExpectRefused(5, "File access denied", [&] { editor->Save(); });

    EXPECT_EQ(BytesOf(editor->Table()), before);
}

// What stands at a path: kind, bytes and permissions.
struct PathState {
    bool folder;
    std::string bytes;
    fs::perms permissions;

    friend bool operator==(const PathState&, const PathState&) = default;
};

PathState StateOf(const std::string& path) {
    return {fs::is_directory(path), fs::is_directory(path) ? std::string() : ReadWholeFile(path),
            fs::status(path).permissions()};
}

constexpr auto ReadWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
constexpr auto ReadOnly = fs::perms::owner_read | fs::perms::group_read;

// Another program puts something new in the file's place between the load and the save.
struct ReplacementCase {
    const char* name;
    std::function<void(const std::string& path)> replace;
    int code; // 0 for a save that goes through.

    friend void PrintTo(const ReplacementCase& c, std::ostream* out) { *out << c.name; }
};

void ReplaceByFile(const std::string& path, fs::perms permissions) {
    const std::string other = path + ".other";
    std::ofstream(other, std::ios::binary) << Pattern(FileSize, 11);
    fs::permissions(other, permissions);
    fs::rename(other, path);
}

class FileReplacedBeforeTheSave : public ScheduleFolder,
                                  public ::testing::WithParamInterface<ReplacementCase> {};

// The save writes what the user sees, whole, over whatever stands there now, keeping its
// permissions; or it is refused with the program's message and leaves that as it is.
TEST_P(FileReplacedBeforeTheSave, IsSavedOverWholeOrLeftAsItIs) {
    WriteFile(Pattern(FileSize, 10));
    ASSERT_TRUE(editor->OpenScheduleFile());
    view.editor.Rows[0].NameText = "Алгебра";

    GetParam().replace(path);
    const PathState replaced = StateOf(path);

    if (GetParam().code != 0) {
        ExpectRefused(GetParam().code, "File access denied", [&] { editor->Save(); });
        EXPECT_EQ(StateOf(path), replaced);
    } else {
        editor->Save();
        EXPECT_EQ(StateOf(path), (PathState{false, BytesOf(editor->Table()), replaced.permissions}));
        EXPECT_EQ(ReadSlot(editor->Table(), 1, 2, NameSlot(1)), "Алгебра");
        EXPECT_EQ(view.messages, std::vector{SavedMessage});
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileReplacedBeforeTheSave,
    ::testing::Values(
        ReplacementCase{"ByANewFile", [](const std::string& path) { ReplaceByFile(path, ReadWrite); }, 0},
        ReplacementCase{"ByAReadOnlyFile", [](const std::string& path) { ReplaceByFile(path, ReadOnly); }, 5},
        ReplacementCase{"ByAFolder",
                        [](const std::string& path) {
                            fs::remove(path);
                            fs::create_directory(path);
                        },
                        5}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    FailingFileCalls::Step step;
    int errorNumber;
    int code;
    const char* message;

    friend void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }
};

class SaveUnderFault : public RefusedSave, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveUnderFault, KeepsTheOldFileWhole) {
    const std::string old = Pattern(FileSize, 8);
    WriteFile(old);
    WriteSlot(table, 2, 5, 3, "11:00");
    FailingFileCalls files(GetParam().step, GetParam().errorNumber);

    ExpectRefused(GetParam().code, GetParam().message, [&] { SaveScheduleFile(table, path, files); });

    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

using Step = FailingFileCalls::Step;
INSTANTIATE_TEST_SUITE_P(
    Table, SaveUnderFault,
    ::testing::Values(FaultCase{"OpenOutOfFiles", Step::Open, EMFILE, 4, "Too many open files"},
                      FaultCase{"WriteOnAFullDisk", Step::Write, ENOSPC, 101, "Disk full"},
                      FaultCase{"WriteOnABrokenDevice", Step::Write, EIO, 1117, "I/O error 1117"},
                      FaultCase{"ShortWrite", Step::ShortWrite, 0, 101, "Disk full"},
                      FaultCase{"SyncOnABrokenDevice", Step::Sync, EIO, 1117, "I/O error 1117"},
                      FaultCase{"CloseOverQuota", Step::Close, EDQUOT, 101, "Disk full"},
                      FaultCase{"RenameAcrossDevices", Step::Rename, EXDEV, 17, "I/O error 17"},
                      FaultCase{"StatusOnALostMount", Step::Status, ESTALE, 1006, "I/O error 1006"},
                      FaultCase{"AccessRefused", Step::Access, EACCES, 5, "File access denied"},
                      FaultCase{"PermissionsRefused", Step::ChangeMode, EPERM, 5, "File access denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleFile, ALeftoverOfASaveCutOffByACrashIsClearedByTheNextSave) {
    WriteFile(Pattern(FileSize, 9));
    std::ofstream(path + ".saving", std::ios::binary) << "half a sa";

    SaveScheduleFile(table, path, *files);

    EXPECT_EQ(ReadFile(), BytesOf(table));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

// Where a replacement would change what the file is, the save writes over the file itself: the
// file keeps its links, owner, group and permissions, and nothing is left beside it.
class SaveInPlace : public ScheduleFolder {
protected:
    struct FileIdentity {
        ino_t inode;
        nlink_t links;
        uid_t owner;
        gid_t group;
        mode_t mode;

        friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
    };

    FileIdentity IdentityOf(const std::string& file) const {
        struct stat status {};
        EXPECT_EQ(::stat(file.c_str(), &status), 0);
        return {status.st_ino, status.st_nlink, status.st_uid, status.st_gid, status.st_mode};
    }

    // Saves as the given user, in a child process when that needs root to become them. Gives 0 for a
    // save that went through, or the code of its I/O error.
    int SaveAs(uid_t user, gid_t group, std::vector<gid_t> groups) const {
        if (::geteuid() == user) {
            return SaveGivingCode();
        }
        const pid_t child = ::fork();
        if (child == 0) {
            const bool becameUser =
                ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
            ::_exit(becameUser ? SaveGivingCode() : 255);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
    }

    void ExpectSavedInPlace(const FileIdentity& before) const {
        EXPECT_EQ(ReadFile(), BytesOf(table));
        EXPECT_EQ(IdentityOf(path), before);
    }

    static constexpr uid_t Nobody = 65534;
    static constexpr gid_t NoGroup = 65534;

private:
    int SaveGivingCode() const {
        try {
            SaveScheduleFile(table, path, *SystemFileCalls());
            return 0;
        } catch (const EInOutError& error) {
            return error.Code();
        }
    }
};

TEST_F(SaveInPlace, AFileWithOtherLinksStaysLinkedToThem) {
    WriteFile(Pattern(FileSize, 14));
    const std::string otherName = (folder / "week.bin").string();
    fs::create_hard_link(path, otherName);
    const FileIdentity before = IdentityOf(path);
    WriteSlot(table, 1, 2, NameSlot(1), "Алгебра");

    SaveScheduleFile(table, path, *files);

    ExpectSavedInPlace(before);
    EXPECT_EQ(ReadWholeFile(otherName), BytesOf(table));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"data.txt", "week.bin"}));
}

TEST_F(SaveInPlace, AFolderNamedLikeTheTemporaryFileStopsNoSave) {
    WriteFile(Pattern(FileSize, 15));
    fs::create_directory(path + ".saving");
    fs::create_directory(folder / "other"); // Also with no file there yet.
    WriteSlot(table, 1, 2, NameSlot(1), "Алгебра");

    SaveScheduleFile(table, path, *files);
    fs::create_directory(folder / "other" / "data.txt.saving");
    SaveScheduleFile(table, (folder / "other" / "data.txt").string(), *files);

    EXPECT_EQ(ReadFile(), BytesOf(table));
    EXPECT_EQ(ReadWholeFile((folder / "other" / "data.txt").string()), BytesOf(table));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"data.txt", "data.txt.saving", "other"}));
}

// A shared folder that its administrator set up: the user may write the file but not the folder.
TEST_F(SaveInPlace, AWritableFileInAFolderTheUserMayNotWriteIsSaved) {
    WriteFile(Pattern(FileSize, 16));
    fs::permissions(path, fs::perms::all &
                              ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    }
    const FileIdentity before = IdentityOf(path);
    WriteSlot(table, 1, 2, NameSlot(1), "Алгебра");

    EXPECT_EQ(SaveAs(::geteuid() == 0 ? Nobody : ::geteuid(), NoGroup, {}), 0);

    ExpectSavedInPlace(before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

// A file of another user, shared through its group.
TEST_F(SaveInPlace, AFileSharedThroughItsGroupKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give the file to another user";
    }
    constexpr uid_t Owner = 1;
    constexpr gid_t SharedGroup = 100;
    WriteFile(Pattern(FileSize, 17));
    ASSERT_EQ(::chown(path.c_str(), Owner, SharedGroup), 0);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read);
    fs::permissions(folder, fs::perms::all);
    const FileIdentity before = IdentityOf(path);
    WriteSlot(table, 1, 2, NameSlot(1), "Алгебра");

    EXPECT_EQ(SaveAs(Nobody, NoGroup, {SharedGroup}), 0);

    ExpectSavedInPlace(before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});

    // Root may give the new file the old one's owner, so it is replaced whole.
    WriteSlot(table, 1, 2, NameSlot(1), "Геометрія");
    SaveScheduleFile(table, path, *files);
    EXPECT_EQ(ReadFile(), BytesOf(table));
    EXPECT_NE(IdentityOf(path).inode, before.inode);
    EXPECT_EQ(IdentityOf(path).owner, Owner);
    EXPECT_EQ(IdentityOf(path).group, SharedGroup);
}

TEST_F(SaveInPlace, ReportsAFailureAsAReplacementWould) {
    WriteFile(Pattern(FileSize, 18));
    fs::create_hard_link(path, folder / "week.bin");

    for (const auto& [step, errorNumber, code] :
         {std::tuple{Step::Open, EMFILE, 4}, std::tuple{Step::ShortWrite, 0, 101},
          std::tuple{Step::Truncate, EIO, 1117}}) {
        FailingFileCalls files(step, errorNumber);
        try {
            SaveScheduleFile(table, path, files);
            ADD_FAILURE() << "the save did not fail";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Code(), code);
        }
    }
}

} // namespace
} // namespace urokolad
