// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the local date and time of day from a POSIX system's clock.
#include "clock/TimeOfDay.h"

#include <ctime>

namespace urokolad {
namespace {

struct LocalNow {
    std::tm calendar;
    int milliseconds;
};

LocalNow ReadLocalNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    LocalNow local{};
    // localtime_r need not look at the time zone again, so a zone changed in the desktop's settings
    // would never reach the clock. tzset does look: with TZ unset, it reads /etc/localtime again
    // when that file changed, which costs one stat.
    ::tzset();
    ::localtime_r(&now.tv_sec, &local.calendar);
    local.milliseconds = static_cast<int>(now.tv_nsec / 1'000'000);
    return local;
}

} // namespace

TLocalTime CurrentLocalTime() {
    const LocalNow now = ReadLocalNow();
    const std::chrono::year_month_day date{std::chrono::year{now.calendar.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(now.calendar.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(now.calendar.tm_mday)}};
    return {date,
            TimeOfDay(now.calendar.tm_hour, now.calendar.tm_min, now.calendar.tm_sec, now.milliseconds)};
}

} // namespace urokolad
