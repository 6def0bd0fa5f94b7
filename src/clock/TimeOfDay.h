// SPDX-License-Identifier: GPL-3.0-or-later
// Times of day as fractions of a day, and local dates with the time of day read with them.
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
inline int WeekdayNumber(std::chrono::sys_days date) {
    return static_cast<int>(std::chrono::weekday{date}.c_encoding()) + 1;
}

// Monday to Friday; the school has no lessons on Saturday and Sunday.
inline bool IsSchoolDay(std::chrono::sys_days date) {
    const int weekday = WeekdayNumber(date);
    return weekday >= 2 && weekday <= 6;
}

inline double TimeOfDay(int hours, int minutes, int seconds = 0, int milliseconds = 0) {
    return TimeOfDayFromMilliseconds(MillisecondsOf(hours, minutes, seconds, milliseconds));
}

// One reading of a local clock: the date and the time of day of the same moment, so that the two
// agree across midnight.
struct LocalTime {
    std::chrono::sys_days Date;
    double TimeOfDay = 0;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The reading moved by whole seconds, into the day before or after where it crosses midnight.
inline LocalTime ShiftedBy(const LocalTime& time, std::chrono::seconds offset) {
    const auto shifted = std::chrono::milliseconds(MillisecondsSinceMidnight(time.TimeOfDay)) + offset;
    const auto daysMoved = std::chrono::floor<std::chrono::days>(shifted);
    return {time.Date + daysMoved, TimeOfDayFromMilliseconds((shifted - daysMoved).count())};
}

} // namespace urokolad
