// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the local date and time of day from a POSIX system's clock.
#include "system/WallClock.h"

#include <ctime>

namespace urokolad {
namespace {

struct LocalNow {
    std::tm Calendar;
    int Milliseconds;
};

LocalNow ReadLocalNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    LocalNow local{};
    // localtime_r need not look at the time zone again, so a zone changed in the desktop's settings
    // would never reach the clock. tzset does look: with TZ unset, it reads /etc/localtime again
    // when that file changed, which costs one stat.
    ::tzset();
    ::localtime_r(&now.tv_sec, &local.Calendar);
    local.Milliseconds = static_cast<int>(now.tv_nsec / 1'000'000);
    return local;
}

} // namespace

LocalTime CurrentLocalTime() {
    const LocalNow now = ReadLocalNow();
    const std::chrono::year_month_day date{std::chrono::year{now.Calendar.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(now.Calendar.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(now.Calendar.tm_mday)}};
    return {date,
            TimeOfDay(now.Calendar.tm_hour, now.Calendar.tm_min, now.Calendar.tm_sec, now.Milliseconds)};
}

} // namespace urokolad
