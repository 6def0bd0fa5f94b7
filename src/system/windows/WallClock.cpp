// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the local date and time of day from the Windows clock. GetLocalTime applies
// the zone and daylight saving as they stand at the moment of the call, so a change in the
// system's settings reaches the next reading.
#include "system/WallClock.h"

#include <windows.h>

namespace urokolad {

LocalTime CurrentLocalTime() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    const std::chrono::year_month_day date{std::chrono::year{now.wYear}, std::chrono::month{now.wMonth},
                                           std::chrono::day{now.wDay}};
    return {date, TimeOfDay(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds)};
}

} // namespace urokolad
