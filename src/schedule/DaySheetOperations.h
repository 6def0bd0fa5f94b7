// SPDX-License-Identifier: GPL-3.0-or-later
// Moving texts between the day editor and the schedule table: store, load, step between weekdays,
// copy the times to the week, choose the schedule type and the first weekday.
//
// Editor and table are not kept in step: only the weekday steps (within Monday to Friday), the copy
// of times and, for an edited day, the choice of a schedule type take texts from the editor into
// the table.
#pragma once

#include "schedule/DaySheet.h"
#include "schedule/ScheduleTable.h"
#include "schedule/ScheduleView.h"
#include "schedule/Selection.h"

namespace urokolad {

TDaySheet ReadDaySheet(const TScheduleTable& table, int scheduleType, int weekday);
void WriteDaySheet(TScheduleTable& table, int scheduleType, int weekday, const TDaySheet& sheet);

void LoadDaySheet(const TScheduleTable& table, const Selection& selection, ScheduleView& view);

// Stores the shown day only when one of its 21 fields differs from what its slot gives back, so that
// an unedited day, stale tail bytes and all, stays exactly as it was loaded. Gives whether it stored.
bool StoreDaySheetIfEdited(TScheduleTable& table, const Selection& selection, const ScheduleView& view);

// The week does not wrap: Friday has no next day and Monday no previous one. Both empty the lesson
// label in every case.
void NextDay(TScheduleTable& table, Selection& selection, ScheduleView& view);
void PreviousDay(TScheduleTable& table, Selection& selection, ScheduleView& view);

// The shown start and end times go into Monday to Friday of the schedule type in use; names stay.
void CopyTimesToWeek(TScheduleTable& table, const Selection& selection, ScheduleView& view);

// The shown day goes into the type it belongs to first when it was edited, so that coming back to
// that type finds the edits; an unedited day is left byte for byte.
void SelectScheduleType(TScheduleTable& table, Selection& selection, ScheduleView& view, int scheduleType);

// Today's weekday number, 1 to 7; a Saturday or a Sunday shows Monday.
void PickStartDay(Selection& selection, ScheduleView& view, int weekday);

} // namespace urokolad
