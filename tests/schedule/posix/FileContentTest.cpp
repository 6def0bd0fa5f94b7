// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule file on a POSIX system: permissions, owners and links, a file the user may not
// read, one replaced before the save, and the save in place.
#include "FailingFileCalls.h"
#include "fixtures/Days.h"
#include "fixtures/SkipPoint.h"
#include "schedule/DaySheetOperations.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleFolder.h"

#include <gtest/gtest.h>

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
using Step = FailingFileCalls::Step;

// The code of the I/O error that the step throws, or 0.
int CodeOf(const std::function<void()>& step) {
    try {
        step();
        return 0;
    } catch (const EInOutError& error) {
        return error.Code();
    }
}

// A file of mode 000, read by a user other than root, whom no mode stops.
TEST_F(ScheduleFile, AFileTheUserMayNotReadIsNeitherShownNorSavedOver) {
    const std::string week = Pattern(FileSize, 2);
    WriteFile(week);
    fs::permissions(file_, fs::perms::none);
    fs::permissions(folder_, fs::perms::all);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(255);
        }
        FakeScheduleView childView;
        const std::unique_ptr<FileCalls> childFiles = SystemFileCalls();
        ScheduleEditor session(childView, *childFiles, path_);
        const int loadCode = CodeOf([&] { session.OpenScheduleFile(); });
        childView.Editor.Rows[0].NameText = "Алгебра";
        const int saveCode = CodeOf([&] { session.Save(); });
        ::_exit(10 * loadCode + saveCode); // The two codes as the two digits of the exit status.
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 55) << "the load and the save each give 5, File access denied";
    fs::permissions(file_, fs::perms::owner_read);
    EXPECT_EQ(ReadFile(), week);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(ScheduleFile, AnExistingFileKeepsItsPermissions) {
    WriteFile(Pattern(FileSize, 5));
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    SaveScheduleFile(table_, path_, *files_);

    EXPECT_EQ(fs::status(path_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadFile(), BytesOf(table_));
}

TEST_F(ScheduleFile, ASymbolicLinkKeepsPointingAtTheReplacedFile) {
    fs::create_directory(folder_ / "store");
    const std::string target = (folder_ / "store" / "week.bin").string();
    std::ofstream(target, std::ios::binary) << Pattern(FileSize, 6);
    fs::create_symlink("store/week.bin", path_);
    WriteSlot(table_, 3, 6, 20, "Астрономія");

    SaveScheduleFile(table_, path_, *files_);

    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(ReadWholeFile(target), BytesOf(table_));
}

TEST_F(RefusedSave, AMissingFolderIsFileNotFound) {
    path_ = (folder_ / "gone" / "data.txt").string();
    ExpectRefused(2, "File not found");
}

// What stands at a path: kind, bytes and permissions.
struct PathState {
    bool Folder;
    std::string Bytes;
    fs::perms Permissions;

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
    const char* Name;
    std::function<void(const std::string& path)> Replace;
    int Code; // 0 for a save that goes through.

    friend void PrintTo(const ReplacementCase& c, std::ostream* out) { *out << c.Name; }
};

void ReplaceByFile(const std::string& path, fs::perms permissions) {
    const std::string other = path + ".other";
    std::ofstream(other, std::ios::binary) << Pattern(FileSize, 11);
    fs::permissions(other, permissions);
    fs::rename(other, path);
}

class FileReplacedBeforeTheSave : public ScheduleFolder,
                                  public ::testing::WithParamInterface<ReplacementCase> {};

// Once the user agrees, the save writes what the user sees, whole, over whatever stands there now,
// keeping its permissions; or it is refused with the program's message and leaves that as it is.
TEST_P(FileReplacedBeforeTheSave, IsSavedOverWholeOrLeftAsItIs) {
    WriteFile(Pattern(FileSize, 10));
    ASSERT_TRUE(editor_->OpenScheduleFile());
    view_.Editor.Rows[0].NameText = "Алгебра";
    view_.Answer = true;

    GetParam().Replace(path_);
    const PathState replaced = StateOf(path_);

    if (GetParam().Code != 0) {
        ExpectRefused(GetParam().Code, "File access denied", [&] { editor_->Save(); });
        EXPECT_EQ(StateOf(path_), replaced);
    } else {
        editor_->Save();
        EXPECT_EQ(StateOf(path_), (PathState{false, BytesOf(editor_->Table()), replaced.Permissions}));
        EXPECT_EQ(ReadSlot(editor_->Table(), 1, 2, NameSlot(1)), "Алгебра");
        EXPECT_EQ(view_.Messages, std::vector{SavedMessage});
    }
    EXPECT_EQ(view_.Questions.size(), 1u);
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
    [](const auto& info) { return std::string(info.param.Name); });

// Where a replacement would change what the file is, the save writes over the file itself: the
// file keeps its links, owner, group and permissions, and nothing is left beside it.
class SaveInPlace : public ScheduleFolder {
protected:
    struct FileIdentity {
        ino_t Inode;
        nlink_t Links;
        uid_t Owner;
        gid_t Group;
        mode_t Mode;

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
        EXPECT_EQ(ReadFile(), BytesOf(table_));
        EXPECT_EQ(IdentityOf(path_), before);
    }

    static constexpr uid_t Nobody = 65534;
    static constexpr gid_t NoGroup = 65534;

private:
    int SaveGivingCode() const {
        try {
            SaveScheduleFile(table_, path_, *SystemFileCalls());
            return 0;
        } catch (const EInOutError& error) {
            return error.Code();
        }
    }
};

TEST_F(SaveInPlace, AFileWithOtherLinksStaysLinkedToThem) {
    WriteFile(Pattern(FileSize, 14));
    const std::string otherName = (folder_ / "week.bin").string();
    fs::create_hard_link(path_, otherName);
    const FileIdentity before = IdentityOf(path_);
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");

    SaveScheduleFile(table_, path_, *files_);

    ExpectSavedInPlace(before);
    EXPECT_EQ(ReadWholeFile(otherName), BytesOf(table_));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"data.txt", "week.bin"}));
}

// A shared folder that its administrator set up: the user may write the file but not the folder.
TEST_F(SaveInPlace, AWritableFileInAFolderTheUserMayNotWriteIsSaved) {
    WriteFile(Pattern(FileSize, 16));
    fs::permissions(path_, fs::perms::all &
                               ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    if (::geteuid() != 0) {
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    }
    const FileIdentity before = IdentityOf(path_);
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");

    EXPECT_EQ(SaveAs(::geteuid() == 0 ? Nobody : ::geteuid(), NoGroup, {}), 0);

    ExpectSavedInPlace(before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

// A file of another user, shared through its group.
TEST_F(SaveInPlace, AFileSharedThroughItsGroupKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) {
        SKIP_OR_FAIL("only root can give the file to another user");
    }
    constexpr uid_t Owner = 1;
    constexpr gid_t SharedGroup = 100;
    WriteFile(Pattern(FileSize, 17));
    ASSERT_EQ(::chown(path_.c_str(), Owner, SharedGroup), 0);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::group_write | fs::perms::others_read);
    fs::permissions(folder_, fs::perms::all);
    const FileIdentity before = IdentityOf(path_);
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");

    EXPECT_EQ(SaveAs(Nobody, NoGroup, {SharedGroup}), 0);

    ExpectSavedInPlace(before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});

    // Root may give the new file the old one's owner, so it is replaced whole.
    WriteSlot(table_, 1, 2, NameSlot(1), "Геометрія");
    SaveScheduleFile(table_, path_, *files_);
    EXPECT_EQ(ReadFile(), BytesOf(table_));
    EXPECT_NE(IdentityOf(path_).Inode, before.Inode);
    EXPECT_EQ(IdentityOf(path_).Owner, Owner);
    EXPECT_EQ(IdentityOf(path_).Group, SharedGroup);
}

// On a share, a file that another computer has open refuses being replaced while it is (EBUSY): the
// rename is tried again for about a second, and the file is still replaced whole; one held longer
// is written in place.
TEST_F(SaveInPlace, AFileHeldOnAShareIsTriedAgainForASecond) {
    WriteFile(Pattern(FileSize, 19));
    FailingFileCalls heldTwice(Step::Rename, EBUSY, 2);
    FailingFileCalls heldAlways(Step::Rename, EBUSY);
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");

    SaveScheduleFile(table_, path_, heldTwice);
    EXPECT_EQ(heldTwice.Renames, 1);
    EXPECT_EQ(heldTwice.Waited, 100u);
    EXPECT_EQ(ReadFile(), BytesOf(table_));

    const FileIdentity before = IdentityOf(path_);
    WriteSlot(table_, 1, 2, NameSlot(2), "Фізика");
    SaveScheduleFile(table_, path_, heldAlways);
    EXPECT_EQ(heldAlways.Waited, 1000u);
    ExpectSavedInPlace(before);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

TEST_F(SaveInPlace, ReportsAFailureAsAReplacementWould) {
    WriteFile(Pattern(FileSize, 18));
    fs::create_hard_link(path_, folder_ / "week.bin");

    for (const auto& [step, errorNumber, code] :
         {std::tuple{Step::Open, EMFILE, 4}, std::tuple{Step::ShortWrite, 0, 101},
          std::tuple{Step::Truncate, EIO, 1117}}) {
        FailingFileCalls files(step, errorNumber);
        try {
            SaveScheduleFile(table_, path_, files);
            ADD_FAILURE() << "the save did not fail";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Code(), code);
        }
    }
}

} // namespace
} // namespace urokolad
