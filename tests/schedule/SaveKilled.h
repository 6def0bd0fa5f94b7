// The fixture of the tests that kill a saving process at random moments: after every kill,
// "data.txt" must be one whole table that a save wrote, no older than the last one seen, with at
// most one leftover temporary file beside it, which the next save clears.
#pragma once

#include "NumberedTables.h"
#include "ScheduleFolder.h"
#include "schedule/ScheduleFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace urokolad::testing {

class SaveKilled : public ScheduleFolder {
protected:
    void SetUp() override {
        ScheduleFolder::SetUp();
        SaveScheduleFile(NumberedTable(0), path, *files);
    }

    // How long the saver lives before the kill.
    int RandomLifetimeMicroseconds() { return lifetimeMicroseconds_(random_); }

    // Checks what a kill left, where the saves numbered up to `leastSaved` are known to be done.
    void CheckWhatTheKillLeft(std::uint32_t leastSaved) {
        const std::uint32_t saved = NumberOfWholeTable(ReadFile());
        EXPECT_GE(saved, leastSaved) << "a finished save was lost";
        lastSaved = saved;
        const auto entries = FolderEntries();
        EXPECT_TRUE(entries == std::vector<std::string>{"data.txt"} ||
                    entries == (std::vector<std::string>{"data.txt", "data.txt.saving"}));
        killsWithALeftover += entries.size() == 2 ? 1 : 0;
    }

    // The kills landed inside a save, not only between saves; the next save clears the leftover.
    void CheckTheNextSaveClearsUp() {
        EXPECT_GT(killsWithALeftover, 0);
        SaveScheduleFile(NumberedTable(lastSaved + 1), path, *files);
        EXPECT_EQ(NumberOfWholeTable(ReadFile()), lastSaved + 1);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }

    std::uint32_t lastSaved = 0;
    int killsWithALeftover = 0;

private:
    std::mt19937 random_{20261215}; // Fixed, so that a failure comes back on the next run.
    std::uniform_int_distribution<int> lifetimeMicroseconds_{0, 4000};
};

} // namespace urokolad::testing
