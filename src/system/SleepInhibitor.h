// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the computer awake while the clock is on: an idle computer that falls asleep rings no
// bells. The screen may still go dark; only the computer must stay awake. One file per platform.
#pragma once

#include <memory>

namespace urokolad {

class SleepInhibitor {
public:
    virtual ~SleepInhibitor() = default;
    // Keeps the computer from sleeping when idle, until AllowSleep; asking twice holds it once.
    // Never fails and never reports: where the system offers no way, the clock runs all the same.
    virtual void KeepAwake() = 0;
    virtual void AllowSleep() = 0;
};

// The system's own, which lets the computer sleep again when it is destroyed.
std::unique_ptr<SleepInhibitor> SystemSleepInhibitor();

} // namespace urokolad
