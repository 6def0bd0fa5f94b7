// SPDX-License-Identifier: GPL-3.0-or-later
// Making a file older, as a later save judges leftovers by their age; one file per platform.
#pragma once

#include <chrono>
#include <filesystem>

namespace urokolad::testing {

// Moves the file's modification time back by the age. Fails the test where the system keeps the
// old time.
void MakeOlder(const std::filesystem::path& file, std::chrono::seconds age);

} // namespace urokolad::testing
