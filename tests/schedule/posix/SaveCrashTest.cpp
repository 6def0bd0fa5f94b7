// The save killed at random moments: whatever instant the process dies, "data.txt" is one whole
// table that a save wrote, never a mix of two or a stub, and at most one leftover temporary file
// stands beside it until the next save clears it.
#include "schedule/NumberedTables.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace urokolad {
namespace {

using namespace testing;

constexpr int Kills = 600;
const std::string Leftover = "data.txt.saving";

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

class SaveKilled : public ScheduleFolder {};

TEST_F(SaveKilled, LeavesOneWholeSavedTableWhateverTheMoment) {
    SaveScheduleFile(NumberedTable(0), path, *files);
    std::uint32_t lastSaved = 0;
    int killsWithALeftover = 0;
    std::mt19937 random(20261215); // Fixed, so that a failure comes back on the next run.
    std::uniform_int_distribution<int> lifetimeMicroseconds(0, 4000);

    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SaveForever(path, lastSaved + 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(lifetimeMicroseconds(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: a save failed";

        const std::uint32_t saved = NumberOfWholeTable(ReadFile());
        EXPECT_GE(saved, lastSaved) << "a finished save was lost";
        lastSaved = saved;
        const auto entries = FolderEntries();
        EXPECT_TRUE(entries == std::vector<std::string>{"data.txt"} ||
                    entries == (std::vector<std::string>{"data.txt", Leftover}));
        killsWithALeftover += entries.size() == 2 ? 1 : 0;
    }

    // The kills landed both between saves and in the middle of one.
    EXPECT_GT(lastSaved, 0u);
    EXPECT_GT(killsWithALeftover, 0);

    SaveScheduleFile(NumberedTable(lastSaved + 1), path, *files);
    EXPECT_EQ(NumberOfWholeTable(ReadFile()), lastSaved + 1);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
}

} // namespace
} // namespace urokolad
