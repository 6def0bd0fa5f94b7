// SPDX-License-Identifier: GPL-3.0-or-later
// Tables that a save killed at any moment can be judged by: save number n writes table n, and the
// file must hold one whole table, never a mix of two or a stub.
#pragma once

#include "schedule/ScheduleTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace urokolad::testing {

// The table that save number `number` writes: the number in its first four bytes, and every other
// byte a function of the number and its position, so that a mix of two saves cannot pass for one.
inline TScheduleTable NumberedTable(std::uint32_t number) {
    TScheduleTable table;
    auto* bytes = reinterpret_cast<unsigned char*>(&table);
    for (std::size_t i = 0; i < sizeof table; ++i) {
        bytes[i] = static_cast<unsigned char>(i * 131 + number * (2 * i + 1));
    }
    std::memcpy(bytes, &number, sizeof number);
    return table;
}

// The number of the save whose table the file holds whole; fails the test when it holds none.
inline std::uint32_t NumberOfWholeTable(const std::string& bytes) {
    std::uint32_t number = 0;
    EXPECT_EQ(bytes.size(), sizeof(TScheduleTable));
    if (bytes.size() == sizeof(TScheduleTable)) {
        std::memcpy(&number, bytes.data(), sizeof number);
        const TScheduleTable expected = NumberedTable(number);
        EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(&expected), sizeof expected))
            << "not the whole table of save " << number;
    }
    return number;
}

} // namespace urokolad::testing
