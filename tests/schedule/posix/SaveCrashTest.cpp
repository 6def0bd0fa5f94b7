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

// Saves numbered tables from `first` on, one after another, until killed, and tells the test
// through the pipe once the first save is done, so that the kill's moment is counted from there:
// a fork, and the first save of a new process, take longer than the lifetimes on a busy machine.
[[noreturn]] void SaveForever(const std::string& path, std::uint32_t first, int firstSaveDone) {
    const std::unique_ptr<FileCalls> files = SystemFileCalls();
    for (std::uint32_t number = first;; ++number) {
        try {
            SaveScheduleFile(NumberedTable(number), path, *files);
        } catch (...) {
            ::_exit(1);
        }
        if (number == first) {
            const char done = 1;
            if (::write(firstSaveDone, &done, 1) != 1) {
                ::_exit(2);
            }
        }
    }
}

TEST_F(SaveKilled, LeavesOneWholeSavedTableWhateverTheMoment) {
    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        int firstSaveDone[2];
        ASSERT_EQ(::pipe(firstSaveDone), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::close(firstSaveDone[0]);
            SaveForever(path_, lastSaved_ + 1, firstSaveDone[1]);
        }
        ::close(firstSaveDone[1]);
        char done = 0;
        const bool saved = ::read(firstSaveDone[0], &done, 1) == 1;
        ::close(firstSaveDone[0]);
        if (saved) {
            std::this_thread::sleep_for(std::chrono::microseconds(RandomLifetimeMicroseconds()));
        }
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(saved && WIFSIGNALED(status)) << "the saver stopped by itself: a save failed";
        CheckWhatTheKillLeft(lastSaved_ + 1); // The saver told of its first save.
    }
    CheckTheNextSaveClearsUp();
}

} // namespace
} // namespace urokolad
