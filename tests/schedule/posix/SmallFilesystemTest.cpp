// SPDX-License-Identifier: GPL-3.0-or-later
// The save on a real filesystem of 64 KiB, mounted for the test in a mount namespace of the test
// process's own: a full disk and a read-only folder, as the kernel reports them. Where the system
// allows no such mount the tests are skipped; the save's seam tests cover the same faults.
#include "fixtures/MountNamespace.h"
#include "fixtures/SkipPoint.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace urokolad {
namespace {

using namespace testing;

class SmallFilesystem : public ScheduleFolder {
protected:
    void SetUp() override {
        ScheduleFolder::SetUp();
        if (!EnterMountNamespaceOfOurOwn() ||
            ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
            SKIP_OR_FAIL("no filesystem of the test's own here: " << std::strerror(errno));
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
        ScheduleFolder::TearDown();
    }

    // Takes every block that is left.
    void FillUp() const {
        const int filler = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(filler, 0);
        const std::vector<char> block(4096, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        ::close(filler);
    }

    void MakeReadOnly() const {
        ASSERT_EQ(::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }

private:
    bool mounted_ = false;
};

TEST_F(SmallFilesystem, AFullDiskRefusesTheSaveAndKeepsTheOldFileUntilThereIsRoom) {
    const std::string old = Pattern(FileSize, 12);
    WriteFile(old);
    FillUp();
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");

    ExpectRefused(101, "Disk full");

    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"data.txt", "filler"}));

    std::filesystem::remove(folder_ / "filler");
    SaveScheduleFile(table_, path_, *files_);
    EXPECT_EQ(ReadFile(), BytesOf(table_));
}

TEST_F(SmallFilesystem, AReadOnlyFolderLoadsButRefusesTheSave) {
    const std::string old = Pattern(FileSize, 13);
    WriteFile(old);
    MakeReadOnly();

    ASSERT_TRUE(LoadScheduleFile(table_, path_, *files_));
    EXPECT_EQ(BytesOf(table_), old);
    WriteSlot(table_, 1, 2, NameSlot(1), "Алгебра");

    ExpectRefused(5, "File access denied");

    EXPECT_EQ(ReadFile(), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

} // namespace
} // namespace urokolad
