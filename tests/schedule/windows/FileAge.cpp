// SPDX-License-Identifier: GPL-3.0-or-later
// Making a file older on Windows, which sets the modification time as it is told.
#include "schedule/FileAge.h"

#include <gtest/gtest.h>

namespace urokolad::testing {

void MakeOlder(const std::filesystem::path& file, std::chrono::seconds age) {
    const auto before = std::filesystem::last_write_time(file);
    std::filesystem::last_write_time(file, before - age);
    EXPECT_EQ(std::filesystem::last_write_time(file), before - age) << file << " kept its time";
}

} // namespace urokolad::testing
