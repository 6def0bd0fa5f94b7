// SPDX-License-Identifier: GPL-3.0-or-later
// The bell schedule in memory: three schedule types of five weekdays, each weekday 28 text slots.
// The table's bytes are the schedule file's bytes, so its layout is fixed to the byte.
#pragma once

#include "schedule/DaySheet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace urokolad {

inline constexpr int ScheduleTypeCount = 3;
inline constexpr int FirstWeekday = 2; // Monday, in the weekday numbering 1 = Sunday ... 7 = Saturday.
inline constexpr int LastWeekday = 6;  // Friday.
inline constexpr int WeekdayCount = LastWeekday - FirstWeekday + 1;
inline constexpr int SlotTextCapacity = 50;

// A length byte and 50 character bytes. The bytes after a text are not part of it and are never
// cleared, so a file loaded and saved unedited comes back byte for byte.
struct TTextSlot {
    std::uint8_t Length;
    std::array<char, SlotTextCapacity> Characters;

    friend bool operator==(const TTextSlot&, const TTextSlot&) = default;
};

// One weekday of one schedule type: start times (slots 0-6), end times (7-13), lesson names
// (14-20) of rows 1 to 7, and a reserved group (21-27) that nothing reads or writes.
struct TDayRecord {
    std::array<TTextSlot, 4 * LessonRowCount> Slots;

    friend bool operator==(const TDayRecord&, const TDayRecord&) = default;
};

// Schedule type 1 Monday to Friday, then type 2, then type 3.
struct TScheduleTable {
    std::array<TDayRecord, ScheduleTypeCount * WeekdayCount> Records;

    friend bool operator==(const TScheduleTable&, const TScheduleTable&) = default;
};

static_assert(sizeof(TTextSlot) == 51 && alignof(TTextSlot) == 1);
static_assert(sizeof(TDayRecord) == 1428);
static_assert(sizeof(TScheduleTable) == 21420);

inline constexpr int StartSlot(int row) { return row - 1; }
inline constexpr int EndSlot(int row) { return 6 + row; }
inline constexpr int NameSlot(int row) { return 13 + row; }

// scheduleType 1 to 3, weekday 2 to 6, slot 0 to 20. The text is the length byte's count of bytes,
// taken as it stands: a length above 50, which only a foreign file can hold, reads on into the
// following slots of the same day record (never past it: 51 * 20 + 1 + 255 < 1428).
std::string ReadSlot(const TScheduleTable& table, int scheduleType, int weekday, int slot);

// Encodes the text to Windows-1251, cuts it to 50 bytes and writes the length byte and those bytes;
// the bytes after them keep what they held.
void WriteSlot(TScheduleTable& table, int scheduleType, int weekday, int slot, std::string_view text);

} // namespace urokolad
