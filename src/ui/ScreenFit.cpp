// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window to the screen's available area.
#include "ui/ScreenFit.h"

#include <algorithm>

namespace urokolad {

QRect FitWithin(const QRect& outer, const QRect& available) {
    const QSize size = outer.size().boundedTo(available.size());
    const int x = std::max(available.left(), std::min(outer.left(), available.right() + 1 - size.width()));
    const int y = std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

} // namespace urokolad
