// SPDX-License-Identifier: GPL-3.0-or-later
// The clock reading of a span.
#include "clock/TimeSpan.h"

#include "clock/TimeOfDay.h"

#include <cmath>
#include <cstdint>

namespace urokolad {
namespace {

// The span between two times of day lies within a tiny fraction of a millisecond of a whole count,
// so rounding gives back exactly the difference of their millisecond counts. std::nearbyint rounds
// half to even in the default rounding mode.
std::int64_t ReadingMilliseconds(double span) {
    const auto milliseconds = static_cast<std::int64_t>(std::nearbyint(span * MillisecondsPerDay));
    return (milliseconds < 0 ? -milliseconds : milliseconds) % MillisecondsPerDay;
}

} // namespace

int SpanWholeMinutes(double span) { return static_cast<int>(ReadingMilliseconds(span) / 60'000); }

int SpanMinuteOfHour(double span) { return SpanWholeMinutes(span) % 60; }

} // namespace urokolad
