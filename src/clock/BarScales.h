// SPDX-License-Identifier: GPL-3.0-or-later
// The maxima of the day bar and the lesson bar, taken from the day's first and last lessons.
#pragma once

#include "schedule/DaySheet.h"

namespace urokolad {

// Whole minutes; the values before the first SetBarScales are the window's initial ones.
struct BarScales {
    int DayScale = 100;   // Row 1's start to row 7's end.
    int LessonScale = 45; // Row 1's length: the lesson bar's scale and the warning's reference.
};

// Sets DayScale, then LessonScale; fails with EConvertError at the first text that does not parse,
// so a failure in the second leaves DayScale already set.
void SetBarScales(const TDaySheet& sheet, BarScales& scales);

} // namespace urokolad
