// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the local time of day and today's weekday from the Windows clock. GetLocalTime applies
// the zone and daylight saving as they stand at the moment of the call, so a change in the
// system's settings reaches the next reading.
#include "clock/TimeOfDay.h"

#include <windows.h>

namespace urokolad {

double CurrentTimeOfDay() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return TimeOfDay(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

int TodayWeekday() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return now.wDayOfWeek + 1; // Windows counts 0 = Sunday.
}

} // namespace urokolad
