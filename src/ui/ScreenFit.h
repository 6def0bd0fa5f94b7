// SPDX-License-Identifier: GPL-3.0-or-later
// The window's outer rectangle fitted to the part of the screen that windows may use: a screen
// smaller than the classic form (a laptop at 150 %, say) would otherwise hide the window's bottom
// under the task bar or past the screen's edge.
#pragma once

#include <QRect>

namespace urokolad {

// The outer rectangle as it is where the available area holds it; otherwise moved up and left as
// far as needed, and no larger than the area, whose scroll bars then show the rest.
QRect FitWithin(const QRect& outer, const QRect& available);

} // namespace urokolad
