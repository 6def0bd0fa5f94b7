// SPDX-License-Identifier: GPL-3.0-or-later
// The ticks put on the wall clock's whole seconds.
#include "clock/TickPacer.h"

namespace urokolad {
namespace {

std::int64_t SecondOf(std::int64_t milliseconds) { return milliseconds / 1000; }
int MillisecondsIntoSecond(std::int64_t milliseconds) { return static_cast<int>(milliseconds % 1000); }

} // namespace

int TickPacer::Start(std::int64_t millisecondsRead) {
    lastSecond_ = SecondOf(millisecondsRead);
    return Realign(millisecondsRead);
}

TickPace TickPacer::Tick(std::int64_t millisecondsRead) {
    if (SecondOf(millisecondsRead) == lastSecond_) {
        return {.Runs = false, .RestartIn = Realign(millisecondsRead)};
    }
    lastSecond_ = SecondOf(millisecondsRead);
    if (MillisecondsIntoSecond(millisecondsRead) > TickPhase + TickDriftAllowed) {
        return {.Runs = true, .RestartIn = Realign(millisecondsRead)};
    }
    if (realigned_) {
        // The tick came on its phase; from here the timer keeps it at the period.
        realigned_ = false;
        return {.Runs = true, .RestartIn = TickPeriod};
    }
    return {};
}

// The delay to the phase of the next whole second.
int TickPacer::Realign(std::int64_t millisecondsRead) {
    realigned_ = true;
    return 1000 - MillisecondsIntoSecond(millisecondsRead) + TickPhase;
}

} // namespace urokolad
