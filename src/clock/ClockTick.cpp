// SPDX-License-Identifier: GPL-3.0-or-later
// The clock tick.
#include "clock/ClockTick.h"

#include "clock/DecimalText.h"
#include "clock/TimeSpan.h"
#include "clock/TimeText.h"

#include <optional>
#include <string_view>

namespace urokolad {
namespace {

constexpr std::string_view NamelessLessonText = "Вікно";
constexpr std::string_view BreakText = "Перерва";
constexpr int WarningMinutesBeforeEnd = 10;

// Each helper hands back the start time it parsed, and the spans are taken from that time: parsing
// the text again could neither give another time nor fail.

// Row 1's start when now lies strictly inside the day; row 7's end is parsed only once the day has begun.
std::optional<double> DayStartIfInsideDay(const TDaySheet& sheet, double now) {
    const double dayStart = ParseTimeText(sheet.Rows.front().StartText);
    if (!(dayStart < now && now < ParseTimeText(sheet.Rows.back().EndText))) {
        return std::nullopt;
    }
    return dayStart;
}

// The row's start when now lies strictly inside the row; its end is parsed only once its start has passed.
std::optional<double> StartIfRunning(const TLessonRow& row, double now) {
    const double start = ParseTimeText(row.StartText);
    if (!(start < now && now < ParseTimeText(row.EndText))) {
        return std::nullopt;
    }
    return start;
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

void EvaluateTick(const TDaySheet& sheet, double now, int lessonScale, WarningFlag& warningGiven,
                  TClockDisplay& display, WarningSoundRef warningSound) {
    const std::optional<double> dayStart = DayStartIfInsideDay(sheet, now);
    if (!dayStart) {
        // Armed again overnight, so the first lesson of the next morning gets its warning.
        warningGiven = WarningFlag::Armed;
        return;
    }
    display.DayBar = SpanWholeMinutes(now - *dayStart);

    bool inLesson = false;
    for (const TLessonRow& row : sheet.Rows) {
        const std::optional<double> start = StartIfRunning(row, now);
        if (!start) {
            continue;
        }
        inLesson = true;
        const int minute = SpanMinuteOfHour(now - *start);
        ShowLesson(row, minute, display);
        if (lessonScale - minute == WarningMinutesBeforeEnd && warningGiven == WarningFlag::Armed) {
            warningSound();
            warningGiven = WarningFlag::Given;
        }
    }
    if (!inLesson) {
        ShowBreak(display);
        warningGiven = WarningFlag::Armed;
    }
}

void EvaluateDayOff(WarningFlag& warningGiven, TClockDisplay& display) {
    display = {};
    warningGiven = WarningFlag::Armed;
}

void ClearLessonDisplay(TClockDisplay& display) {
    display.LessonBar = 0;
    display.MinuteText.clear();
    display.LessonText.clear();
}

} // namespace urokolad
