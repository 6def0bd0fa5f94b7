// The clock tick.
#include "ClockTick.h"

#include "DecimalText.h"
#include "TimeSpan.h"
#include "TimeText.h"

#include <string_view>

namespace urokolad {
namespace {

constexpr std::string_view NamelessLessonText = "Вікно";
constexpr std::string_view BreakText = "Перерва";
constexpr int WarningMinutesBeforeEnd = 10;

// Parses row 1's start first and row 7's end only when the start has passed.
bool IsInsideDaySpan(const TDaySheet& sheet, double now) {
    return ParseTimeText(sheet.Rows.front().StartText) < now &&
           now < ParseTimeText(sheet.Rows.back().EndText);
}

// Parses the end only when the start has passed.
bool IsRunning(const TLessonRow& row, double now) {
    return ParseTimeText(row.StartText) < now && now < ParseTimeText(row.EndText);
}

void ShowLesson(const TLessonRow& row, int minute, TClockDisplay& display) {
    display.LessonText = row.NameText.empty() ? NamelessLessonText : std::string_view(row.NameText);
    display.LessonBar = minute;
    display.MinuteText = DecimalText(minute + 1);
}

void ShowBreak(TClockDisplay& display) {
    display.LessonText = BreakText;
    display.LessonBar = 0;
    display.MinuteText.clear();
}

} // namespace

void EvaluateTick(const TDaySheet& sheet, double now, int lessonScale, std::int32_t& warningGiven,
                  TClockDisplay& display, WarningSoundRef warningSound) {
    if (!IsInsideDaySpan(sheet, now)) {
        warningGiven = WarningArmed;
        return;
    }
    display.DayBar = SpanWholeMinutes(now - ParseTimeText(sheet.Rows.front().StartText));

    bool inLesson = false;
    for (const TLessonRow& row : sheet.Rows) {
        if (!IsRunning(row, now)) {
            continue;
        }
        inLesson = true;
        const int minute = SpanMinuteOfHour(now - ParseTimeText(row.StartText));
        ShowLesson(row, minute, display);
        if (lessonScale - minute == WarningMinutesBeforeEnd && warningGiven == WarningArmed) {
            warningSound();
            warningGiven = WarningGivenAlready;
        }
    }
    if (!inLesson) {
        ShowBreak(display);
        warningGiven = WarningArmed;
    }
}

void ClearLessonDisplay(TClockDisplay& display) {
    display.LessonBar = 0;
    display.MinuteText.clear();
    display.LessonText.clear();
}

} // namespace urokolad
