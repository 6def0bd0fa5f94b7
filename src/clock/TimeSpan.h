// SPDX-License-Identifier: GPL-3.0-or-later
// Reducing a span, the difference of two times of day, to whole minutes.
//
// A span is read as a clock reading of its absolute value, to the nearest millisecond (half to
// even), so a negative span gives the same minutes as the positive one.
#pragma once

namespace urokolad {

// Hours * 60 + minutes, 0 to 1439; seconds are dropped, never carried into a minute.
int SpanWholeMinutes(double span);

// The minutes of the clock reading alone, 0 to 59: a span of 1 h 5 min gives 5.
int SpanMinuteOfHour(double span);

} // namespace urokolad
