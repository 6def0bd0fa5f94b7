// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes of any length as "data.txt". The file is loaded as the program loads it,
// then every day of every schedule type goes into a day sheet, is stored back, and is clocked by
// the bar scales and by ticks at a few times of day. Nothing may read or write outside the table,
// an unedited day stores back byte for byte, and the clock's outputs stay within their ranges.
#include "FileCalls.h"
#include "FuzzCheck.h"
#include "clock/BarScales.h"
#include "clock/ClockTick.h"
#include "clock/DecimalText.h"
#include "clock/TimeOfDay.h"
#include "clock/TimeText.h"
#include "schedule/DaySheetOperations.h"
#include "schedule/FakeScheduleView.h"
#include "schedule/ScheduleFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace urokolad {
namespace {

using fuzzing::Require;

// "data.txt" in memory, opened by the loader through its /proc path as a file on disk would be.
class MemoryFile {
public:
    MemoryFile() : descriptor_(::memfd_create("data.txt", MFD_CLOEXEC)) {
        Require(descriptor_ >= 0, "a memory file can be made");
        path_ = "/proc/self/fd/" + std::to_string(descriptor_);
    }
    ~MemoryFile() { ::close(descriptor_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void Hold(const std::uint8_t* data, std::size_t size) {
        Require(::ftruncate(descriptor_, 0) == 0, "the memory file empties");
        Require(::pwrite(descriptor_, data, size, 0) == static_cast<ssize_t>(size), "the memory file fills");
    }
    const std::string& Path() const { return path_; }

private:
    int descriptor_;
    std::string path_;
};

bool SameBytes(const TScheduleTable& left, const TScheduleTable& right) {
    return std::memcmp(&left, &right, sizeof left) == 0;
}

void RequireDisplayInRange(const TClockDisplay& display, WarningFlag warningGiven) {
    Require(display.DayBar >= 0, "the day bar is never negative");
    Require(display.LessonBar >= 0 && display.LessonBar < 60, "the lesson bar is a minute of the hour");
    Require(display.MinuteText.empty() || display.MinuteText == DecimalText(display.LessonBar + 1),
            "the minute text counts the lesson bar's minute from 1");
    Require(warningGiven == WarningFlag::Armed || warningGiven == WarningFlag::Given,
            "the flag is armed or given");
}

const std::array TickTimes = {TimeOfDay(0, 0), TimeOfDay(8, 0, 0, 1), TimeOfDay(8, 35), TimeOfDay(12, 0, 30),
                              TimeOfDay(23, 59, 59, 999)};

void ClockTheDay(const TDaySheet& sheet) {
    BarScales scales;
    try {
        SetBarScales(sheet, scales);
    } catch (const EConvertError&) {
        // A day with a text that is not a time is the user's to mend; the clock reports it.
    }
    Require(scales.DayScale >= 0 && scales.LessonScale >= 0, "a scale is never negative");

    TClockDisplay display;
    WarningFlag warningGiven = WarningFlag::Armed;
    int warnings = 0;
    for (const double now : TickTimes) {
        try {
            EvaluateTick(sheet, now, scales.LessonScale, warningGiven, display, [&warnings] { ++warnings; });
        } catch (const EConvertError&) {
        }
        RequireDisplayInRange(display, warningGiven);
    }
    Require(warnings <= static_cast<int>(TickTimes.size()), "at most one warning a tick");
}

// Nothing reads or writes the reserved group of a day record: slots 21 to 27.
bool SameReservedGroups(const TScheduleTable& left, const TScheduleTable& right) {
    constexpr std::size_t Reserved = 3 * LessonRowCount;
    for (std::size_t record = 0; record < left.Records.size(); ++record) {
        const auto& leftSlots = left.Records[record].Slots;
        const auto& rightSlots = right.Records[record].Slots;
        if (std::memcmp(&leftSlots[Reserved], &rightSlots[Reserved], sizeof(TTextSlot) * LessonRowCount) !=
            0) {
            return false;
        }
    }
    return true;
}

// Each day goes into the editor as loaded and is stored back unedited, as the save command stores
// it. One day, chosen by the file's length, is also stored unconditionally, as a weekday step
// stores it; storing all fifteen so would slow each run down by a third for little more.
void CheckEveryDay(const TScheduleTable& table, std::size_t dayStoredAnyway) {
    testing::FakeScheduleView view;
    TScheduleTable unedited = table;
    TScheduleTable stored = table;
    std::size_t day = 0;
    for (int type = 1; type <= ScheduleTypeCount; ++type) {
        for (int weekday = FirstWeekday; weekday <= LastWeekday; ++weekday, ++day) {
            const Selection selection{type, weekday};
            view.Editor = ReadDaySheet(table, type, weekday);
            Require(!StoreDaySheetIfEdited(unedited, selection, view), "a day as loaded counts as unedited");
            if (day == dayStoredAnyway) {
                WriteDaySheet(stored, type, weekday, view.Editor);
            }
            ClockTheDay(view.Editor);
        }
    }
    Require(SameBytes(unedited, table), "an unedited day stores back byte for byte");
    Require(SameReservedGroups(stored, table), "storing a day leaves the reserved slots alone");
}

} // namespace
} // namespace urokolad

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace urokolad;
    static MemoryFile file;
    file.Hold(data, size);

    static const std::unique_ptr<FileCalls> files = SystemFileCalls();
    TScheduleTable table{};
    fuzzing::Require(LoadScheduleFile(table, file.Path(), *files), "any file loads");
    const std::size_t loaded = std::min(size, sizeof table);
    const auto* tableBytes = reinterpret_cast<const std::uint8_t*>(&table);
    fuzzing::Require(
        std::equal(data, data + loaded, tableBytes) &&
            std::all_of(tableBytes + loaded, tableBytes + sizeof table, [](auto byte) { return byte == 0; }),
        "the table holds the file's first 21420 bytes, the rest as it was");

    CheckEveryDay(table, size % table.Records.size());
    return 0;
}
