// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered tables as the tests of a save killed at any moment judge a file by: one whole
// table, never a mix of two or a stub, or the test fails.
#pragma once

#include "fixtures/NumberedTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace urokolad::testing {

// The number of the save whose table the file holds whole; fails the test when it holds none.
inline std::uint32_t NumberOfWholeTable(const std::string& bytes) {
    const std::optional<std::uint32_t> number = WholeTableNumber(bytes);
    EXPECT_TRUE(number.has_value()) << "not one save's whole table, " << bytes.size() << " bytes";
    return number.value_or(0);
}

} // namespace urokolad::testing
