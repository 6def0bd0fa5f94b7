// SPDX-License-Identifier: GPL-3.0-or-later
// Times of day as fractions of a day, and the two readings of the system clock.
//
// A time of day is always the double nearest to N / 86400000 for a whole number N of milliseconds
// since midnight, so comparing two of them orders them exactly as their millisecond counts.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace urokolad {

inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;

inline double TimeOfDayFromMilliseconds(std::int64_t millisecondsSinceMidnight) {
    return static_cast<double>(millisecondsSinceMidnight) / static_cast<double>(MillisecondsPerDay);
}

// The whole milliseconds since midnight that a time of day stands for.
inline std::int64_t MillisecondsSinceMidnight(double timeOfDay) {
    return std::llround(timeOfDay * static_cast<double>(MillisecondsPerDay));
}

inline constexpr std::int64_t MillisecondsOf(int hours, int minutes, int seconds, int milliseconds) {
    return ((hours * 60LL + minutes) * 60 + seconds) * 1000 + milliseconds;
}

// Weekday numbers run 1 = Sunday, 2 = Monday ... 7 = Saturday.
inline int WeekdayNumber(std::chrono::year_month_day date) {
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding()) + 1;
}

inline double TimeOfDay(int hours, int minutes, int seconds = 0, int milliseconds = 0) {
    return TimeOfDayFromMilliseconds(MillisecondsOf(hours, minutes, seconds, milliseconds));
}

// The two readings of the system clock, one file per platform. The local wall-clock time, time
// zone and daylight saving applied as the system has them at the moment of the reading, to the
// millisecond; and today's local weekday number.
double CurrentTimeOfDay();
int TodayWeekday();

} // namespace urokolad
