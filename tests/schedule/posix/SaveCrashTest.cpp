// SPDX-License-Identifier: GPL-3.0-or-later
// The save killed at random moments: whatever instant the process dies, "data.txt" is one whole
// table that a save wrote, never a mix of two or a stub.
#include "schedule/SaveKilled.h"
#include "schedule/ScheduleFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace urokolad {
namespace {

using namespace testing;

constexpr int Kills = 600;

// Saves numbered tables from `first` on, one after another, until killed.
[[noreturn]] void SaveForever(const std::string& path, std::uint32_t first) {
    const std::unique_ptr<FileCalls> files = SystemFileCalls();
    for (std::uint32_t number = first;; ++number) {
        try {
            SaveScheduleFile(NumberedTable(number), path, *files);
        } catch (...) {
            ::_exit(1);
        }
    }
}

TEST_F(SaveKilled, LeavesOneWholeSavedTableWhateverTheMoment) {
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SaveForever(path, lastSaved + 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(RandomLifetimeMicroseconds()));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: a save failed";
        CheckWhatTheKillLeft(lastSaved);
    }
    EXPECT_GT(lastSaved, 0u) << "no kill landed between saves";
    CheckTheNextSaveClearsUp();
}

} // namespace
} // namespace urokolad
