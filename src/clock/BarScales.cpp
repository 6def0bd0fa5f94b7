// SPDX-License-Identifier: GPL-3.0-or-later
// Setting the two bar scales from a day's rows.
#include "clock/BarScales.h"

#include "clock/TimeSpan.h"
#include "clock/TimeText.h"

namespace urokolad {

void SetBarScales(const TDaySheet& sheet, BarScales& scales) {
    const TLessonRow& first = sheet.Rows.front();
    const TLessonRow& last = sheet.Rows.back();

    // Each text is parsed in its own statement, since the order decides which failure is reported;
    // row 1's start serves both scales.
    const double dayEnd = ParseTimeText(last.EndText);
    const double dayStart = ParseTimeText(first.StartText);
    scales.DayScale = SpanWholeMinutes(dayEnd - dayStart);

    const double firstLessonEnd = ParseTimeText(first.EndText);
    scales.LessonScale = SpanWholeMinutes(firstLessonEnd - dayStart);
}

} // namespace urokolad
