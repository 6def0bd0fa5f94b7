// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's clock: its reading, one file per platform, and the seam that the window reads it
// through, where tests put a clock of their own.
#pragma once

#include "clock/TimeOfDay.h"

namespace urokolad {

// The local wall-clock date and time, time zone and daylight saving applied as the system has them
// at the moment of the reading, to the millisecond.
LocalTime CurrentLocalTime();

inline double CurrentTimeOfDay() { return CurrentLocalTime().TimeOfDay; }
inline int TodayWeekday() { return WeekdayNumber(CurrentLocalTime().Date); }

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalTime Now() const { return CurrentLocalTime(); }
};

} // namespace urokolad
