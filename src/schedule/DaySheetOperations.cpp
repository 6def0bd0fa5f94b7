// SPDX-License-Identifier: GPL-3.0-or-later
// The day-editor operations on the schedule table.
#include "schedule/DaySheetOperations.h"

namespace urokolad {
namespace {

constexpr std::string_view CopiedMessage = "Розклад дзвінків скопійовано по поточному дню";

const TLessonRow& Row(const TDaySheet& sheet, int row) {
    return sheet.Rows[static_cast<std::size_t>(row - 1)];
}

// The editor's 21 texts into the day record of the selection.
void StoreDaySheet(TScheduleTable& table, const Selection& selection, const ScheduleView& view) {
    WriteDaySheet(table, selection.ScheduleType, selection.CurrentDay, view.DaySheet());
}

void StepDay(TScheduleTable& table, Selection& selection, ScheduleView& view, int step) {
    const int nextDay = selection.CurrentDay + step;
    if (nextDay >= FirstWeekday && nextDay <= LastWeekday) {
        StoreDaySheet(table, selection, view);
        selection.CurrentDay = nextDay;
        LoadDaySheet(table, selection, view);
        view.ShowDayName(DayNames[static_cast<std::size_t>(selection.CurrentDay)]);
    }
    view.ShowLessonText("");
}

} // namespace

TDaySheet ReadDaySheet(const TScheduleTable& table, int scheduleType, int weekday) {
    TDaySheet sheet;
    for (int row = 1; row <= LessonRowCount; ++row) {
        TLessonRow& lesson = sheet.Rows[static_cast<std::size_t>(row - 1)];
        lesson.StartText = ReadSlot(table, scheduleType, weekday, StartSlot(row));
        lesson.EndText = ReadSlot(table, scheduleType, weekday, EndSlot(row));
        lesson.NameText = ReadSlot(table, scheduleType, weekday, NameSlot(row));
    }
    return sheet;
}

void WriteDaySheet(TScheduleTable& table, int scheduleType, int weekday, const TDaySheet& sheet) {
    for (int row = 1; row <= LessonRowCount; ++row) {
        WriteSlot(table, scheduleType, weekday, StartSlot(row), Row(sheet, row).StartText);
        WriteSlot(table, scheduleType, weekday, EndSlot(row), Row(sheet, row).EndText);
        WriteSlot(table, scheduleType, weekday, NameSlot(row), Row(sheet, row).NameText);
    }
}

void LoadDaySheet(const TScheduleTable& table, const Selection& selection, ScheduleView& view) {
    view.ShowDaySheet(ReadDaySheet(table, selection.ScheduleType, selection.CurrentDay));
}

bool StoreDaySheetIfEdited(TScheduleTable& table, const Selection& selection, const ScheduleView& view) {
    const TDaySheet shown = view.DaySheet();
    if (shown == ReadDaySheet(table, selection.ScheduleType, selection.CurrentDay)) {
        return false;
    }
    WriteDaySheet(table, selection.ScheduleType, selection.CurrentDay, shown);
    return true;
}

void NextDay(TScheduleTable& table, Selection& selection, ScheduleView& view) {
    StepDay(table, selection, view, +1);
}

void PreviousDay(TScheduleTable& table, Selection& selection, ScheduleView& view) {
    StepDay(table, selection, view, -1);
}

void CopyTimesToWeek(TScheduleTable& table, const Selection& selection, ScheduleView& view) {
    const TDaySheet shown = view.DaySheet();
    for (int weekday = FirstWeekday; weekday <= LastWeekday; ++weekday) {
        for (int row = 1; row <= LessonRowCount; ++row) {
            WriteSlot(table, selection.ScheduleType, weekday, StartSlot(row), Row(shown, row).StartText);
            WriteSlot(table, selection.ScheduleType, weekday, EndSlot(row), Row(shown, row).EndText);
        }
    }
    view.ShowInformation(CopiedMessage);
}

void SelectScheduleType(TScheduleTable& table, Selection& selection, ScheduleView& view, int scheduleType) {
    StoreDaySheetIfEdited(table, selection, view);
    selection.ScheduleType = scheduleType;
    LoadDaySheet(table, selection, view);
}

void PickStartDay(Selection& selection, ScheduleView& view, int weekday) {
    selection.CurrentDay = (weekday < FirstWeekday || weekday > LastWeekday) ? FirstWeekday : weekday;
    view.ShowDayName(DayNames[static_cast<std::size_t>(selection.CurrentDay)]);
}

} // namespace urokolad
