// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the tests that kill a saving process at random moments: after every kill,
// "data.txt" must be one whole table that a save wrote, no older than the last one seen, with at
// most one new leftover temporary file beside it. Each leftover is then made old, as a crash's is
// ten minutes on, so that the next save that goes through clears it, as it must: otherwise they
// would pile up, and every save would take longer to look them over.
#pragma once

#include "FileAge.h"
#include "NumberedTables.h"
#include "ScheduleFolder.h"
#include "schedule/ScheduleFile.h"
#include "schedule/TemporaryFileNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace urokolad::testing {

class SaveKilled : public ScheduleFolder {
protected:
    void SetUp() override {
        ScheduleFolder::SetUp();
        SaveScheduleFile(NumberedTable(0), path_, *files_);
        // Kills must land both between saves and inside them however long a save takes on the
        // folder's filesystem (milliseconds on a network share): the saver lives up to three saves.
        lifetimeMicroseconds_ =
            std::uniform_int_distribution<int>{0, std::max(4000, 3 * QuickestSaveMicroseconds())};
    }

    // How long the saver lives before the kill.
    int RandomLifetimeMicroseconds() { return lifetimeMicroseconds_(random_); }

    // Checks what a kill left, where the saves numbered up to `leastSaved` are known to be done.
    void CheckWhatTheKillLeft(std::uint32_t leastSaved) {
        const std::uint32_t saved = NumberOfWholeTable(ReadFile());
        EXPECT_GE(saved, leastSaved) << "a finished save was lost";
        lastSaved_ = saved;
        if (saved > lastSavedWithLeftoversOld_) {
            // A save went through since the leftovers were made old, and must have cleared them.
            for (const std::string& leftover : std::exchange(madeOld_, {})) {
                EXPECT_FALSE(std::filesystem::exists(folder_ / leftover)) << leftover << " was not cleared";
            }
        }
        lastSavedWithLeftoversOld_ = saved;
        int newLeftovers = 0;
        for (const std::string& leftover : Leftovers()) {
            if (madeOld_.insert(leftover).second) {
                ++newLeftovers;
                MakeOlder(folder_ / leftover, LeftoverAge + std::chrono::minutes(1));
            }
        }
        EXPECT_LE(newLeftovers, 1) << "one kill, one leftover at most";
        killsWithALeftover_ += newLeftovers;
    }

    // The kills landed inside a save, not only between saves; once the leftovers are old, the next
    // save clears them.
    void CheckTheNextSaveClearsUp() {
        EXPECT_GT(killsWithALeftover_, 0);
        SaveScheduleFile(NumberedTable(lastSaved_ + 1), path_, *files_);
        EXPECT_EQ(NumberOfWholeTable(ReadFile()), lastSaved_ + 1);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"data.txt"});
    }

    std::uint32_t lastSaved_ = 0;
    int killsWithALeftover_ = 0;

private:
    // The folder's entries but "data.txt", each of which must be a save's temporary file.
    std::vector<std::string> Leftovers() {
        std::vector<std::string> leftovers;
        for (const std::string& entry : FolderEntries()) {
            if (entry != "data.txt") {
                EXPECT_TRUE(IsTemporaryFileOf<char>(entry, "data.txt")) << entry;
                leftovers.push_back(entry);
            }
        }
        return leftovers;
    }

    // Saves table 0 again a few times, over the file as the saver does, and gives how long the
    // quickest took: one slow save, such as one that waits for a network share, would stretch every
    // lifetime.
    int QuickestSaveMicroseconds() {
        auto quickest = std::chrono::steady_clock::duration::max();
        for (int save = 0; save < 3; ++save) {
            const auto start = std::chrono::steady_clock::now();
            SaveScheduleFile(NumberedTable(0), path_, *files_);
            quickest = std::min(quickest, std::chrono::steady_clock::now() - start);
        }
        return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(quickest).count());
    }

    std::mt19937 random_{20261215}; // Fixed, so that a failure comes back on the next run.
    std::uniform_int_distribution<int> lifetimeMicroseconds_;
    std::set<std::string> madeOld_; // The leftovers seen, each made old once.
    std::uint32_t lastSavedWithLeftoversOld_ = 0;
};

} // namespace urokolad::testing
