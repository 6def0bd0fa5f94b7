// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock as the window reads it; tests put a clock of their own in its place.
#pragma once

#include "clock/TimeOfDay.h"

namespace urokolad {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual TLocalTime Now() const { return CurrentLocalTime(); }
};

} // namespace urokolad
