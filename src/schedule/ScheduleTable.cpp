// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing one text slot of the schedule table.
#include "schedule/ScheduleTable.h"

#include "schedule/Windows1251.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace urokolad {
namespace {

[[maybe_unused]] bool IsSlotAddress(int scheduleType, int weekday, int slot) {
    return scheduleType >= 1 && scheduleType <= ScheduleTypeCount && weekday >= FirstWeekday &&
           weekday <= LastWeekday && slot >= 0 && slot <= NameSlot(LessonRowCount);
}

std::size_t RecordIndex(int scheduleType, int weekday) {
    return static_cast<std::size_t>((scheduleType - 1) * WeekdayCount + (weekday - FirstWeekday));
}

} // namespace

std::string ReadSlot(const TScheduleTable& table, int scheduleType, int weekday, int slot) {
    assert(IsSlotAddress(scheduleType, weekday, slot));
    const TDayRecord& record = table.Records[RecordIndex(scheduleType, weekday)];
    // A long length runs across slot boundaries, so the text is taken from the record's byte image.
    const auto* recordBytes = reinterpret_cast<const char*>(&record);
    const std::size_t textStart = static_cast<std::size_t>(slot) * sizeof(TTextSlot) + 1;
    const std::size_t length = record.Slots[static_cast<std::size_t>(slot)].Length;
    return DecodeWindows1251(std::string_view(recordBytes + textStart, length));
}

void WriteSlot(TScheduleTable& table, int scheduleType, int weekday, int slot, std::string_view text) {
    assert(IsSlotAddress(scheduleType, weekday, slot));
    TTextSlot& target =
        table.Records[RecordIndex(scheduleType, weekday)].Slots[static_cast<std::size_t>(slot)];
    const std::string bytes = EncodeWindows1251(text);
    const std::size_t length = std::min(bytes.size(), target.Characters.size());
    target.Length = static_cast<std::uint8_t>(length);
    std::memcpy(target.Characters.data(), bytes.data(), length);
}

} // namespace urokolad
