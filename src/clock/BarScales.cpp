// Setting the two bar scales from a day's rows.
#include "BarScales.h"

#include "TimeSpan.h"
#include "TimeText.h"

namespace urokolad {

void SetBarScales(const TDaySheet& sheet, TBarScales& scales) {
    const TLessonRow& first = sheet.Rows.front();
    const TLessonRow& last = sheet.Rows.back();

    // Each text is parsed in its own statement: the order decides which failure is reported.
    const double dayEnd = ParseTimeText(last.EndText);
    const double dayStart = ParseTimeText(first.StartText);
    scales.DayScale = SpanWholeMinutes(dayEnd - dayStart);

    const double firstLessonEnd = ParseTimeText(first.EndText);
    const double firstLessonStart = ParseTimeText(first.StartText);
    scales.LessonScale = SpanWholeMinutes(firstLessonEnd - firstLessonStart);
}

} // namespace urokolad
