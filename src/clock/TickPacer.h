// SPDX-License-Identifier: GPL-3.0-or-later
// When the clock's ticks come: once a second, each a few milliseconds after a whole second of the
// wall clock, so that a warning sounds on its minute and not anywhere in the second after it.
//
// The window's timer runs every 1000 ms. The pacer looks at the wall clock's reading of each tick
// and tells the timer when to start again: at the next whole second when the ticks have drifted
// from it or the wall clock has jumped, and at the period again once the first tick of the new
// phase has come. A tick that reads the second that a tick already showed (a timer that came a
// little early, or the second the clock was switched on in) does not run; the next whole second
// is only a few milliseconds away, so no second goes unshown while the machine keeps up.
#pragma once

#include <cstdint>
#include <optional>

namespace urokolad {

inline constexpr int TickPeriod = 1000;     // Milliseconds.
inline constexpr int TickPhase = 5;         // Milliseconds after the whole second, never before it.
inline constexpr int TickDriftAllowed = 20; // Milliseconds later than the phase before it is set again.

// What one tick does.
struct TickPace {
    bool Runs = true;             // Whether the tick shows its second.
    std::optional<int> RestartIn; // Milliseconds to the timer's next tick, when it must start again.

    friend bool operator==(const TickPace&, const TickPace&) = default;
};

class TickPacer {
public:
    // The clock is switched on at the given reading, in milliseconds since midnight: the delay to
    // its first tick, the next whole second's.
    int Start(std::int64_t millisecondsRead);

    // A tick read the given time.
    TickPace Tick(std::int64_t millisecondsRead);

private:
    int Realign(std::int64_t millisecondsRead);

    std::int64_t lastSecond_ = -1; // The second shown last, or the one switched on in.
    bool realigned_ = false;       // The timer runs a one-off delay, not the period.
};

} // namespace urokolad
