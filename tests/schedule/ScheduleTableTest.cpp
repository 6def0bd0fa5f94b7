// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule/ScheduleTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string_view>

namespace urokolad {
namespace {

const unsigned char* RawBytes(const TScheduleTable& table) {
    return reinterpret_cast<const unsigned char*>(&table);
}
unsigned char* RawBytes(TScheduleTable& table) { return reinterpret_cast<unsigned char*>(&table); }

std::string_view BytesAt(const TScheduleTable& table, std::size_t offset, std::size_t count) {
    return {reinterpret_cast<const char*>(RawBytes(table)) + offset, count};
}

struct SlotAddressCase {
    const char* Name;
    int ScheduleType;
    int Weekday;
    int Slot;
    std::size_t FileOffset;

    friend void PrintTo(const SlotAddressCase& c, std::ostream* out) { *out << c.Name; }
};

class SlotAddress : public ::testing::TestWithParam<SlotAddressCase> {};

TEST_P(SlotAddress, IsTheFileOffsetOfItsLengthByte) {
    const auto& address = GetParam();
    TScheduleTable table{};
    WriteSlot(table, address.ScheduleType, address.Weekday, address.Slot, "9:05");

    EXPECT_EQ(RawBytes(table)[address.FileOffset], 4);
    EXPECT_EQ(BytesAt(table, address.FileOffset + 1, 4), "9:05");
    EXPECT_EQ(ReadSlot(table, address.ScheduleType, address.Weekday, address.Slot), "9:05");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlotAddress,
    ::testing::Values(SlotAddressCase{"FirstStartOfTypeOneMonday", 1, 2, 0, 0},
                      SlotAddressCase{"FirstEndOfTypeOneTuesday", 1, 3, 7, 1428 + 357},
                      SlotAddressCase{"LastNameOfTypeOneFriday", 1, 6, 20, 5712 + 1020},
                      SlotAddressCase{"FirstNameOfTypeTwoWednesday", 2, 4, 14, 9996 + 714},
                      SlotAddressCase{"LastEndOfTypeThreeFriday", 3, 6, 13, 19992 + 663}),
    [](const auto& info) { return std::string(info.param.Name); });

std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

TEST(WriteSlot, CutsALongTextToItsFirstFiftyCharacters) {
    TScheduleTable table{};
    WriteSlot(table, 1, 2, 14, Repeated("Математика", 6)); // 60 characters, 120 bytes of UTF-8.

    EXPECT_EQ(RawBytes(table)[714], 50);
    EXPECT_EQ(ReadSlot(table, 1, 2, 14), Repeated("Математика", 5));
}

TEST(WriteSlot, LeavesTheBytesBehindAShorterTextAsTheyWere) {
    TScheduleTable table{};
    WriteSlot(table, 1, 2, 0, "10:45");
    WriteSlot(table, 1, 2, 0, "8:00");

    EXPECT_EQ(RawBytes(table)[0], 4);
    EXPECT_EQ(BytesAt(table, 1, 5), "8:005");
    EXPECT_EQ(ReadSlot(table, 1, 2, 0), "8:00");
}

TEST(WriteSlot, StoresACharacterThatWindows1251CannotHoldAsAQuestionMark) {
    TScheduleTable table{};
    WriteSlot(table, 2, 3, 16, "Музика ♪");

    EXPECT_EQ(ReadSlot(table, 2, 3, 16), "Музика ?");
}

TEST(ReadSlot, TakesALengthAboveFiftyAsItStandsAndStaysInsideTheDayRecord) {
    TScheduleTable table{};
    constexpr std::size_t recordStart = 4284; // Type 1, Thursday.
    for (std::size_t i = 0; i < 1428; ++i) {
        RawBytes(table)[recordStart + i] = static_cast<unsigned char>('a' + i % 26);
    }
    RawBytes(table)[recordStart + 1020] = 255; // Length byte of the last name slot.

    const std::string text = ReadSlot(table, 1, 5, 20);

    EXPECT_EQ(text, BytesAt(table, recordStart + 1021, 255));
}

} // namespace
} // namespace urokolad
