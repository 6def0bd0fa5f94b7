// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the window to the screen's available area and to its frame.
#include "ui/ScreenFit.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace urokolad {

QRect FitWithin(const QRect& outer, const QRect& available) {
    const QSize size = outer.size().boundedTo(available.size());
    const int x = std::max(available.left(), std::min(outer.left(), available.right() + 1 - size.width()));
    const int y = std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

ScreenFit::ScreenFit(QWidget& window, QRect classicOuter) : window_(window), classicOuter_(classicOuter) {}

void ScreenFit::Place() {
    const QRect outer = FitWithin(classicOuter_, window_.screen()->availableGeometry());
    window_.resize(outer.size().shrunkBy(fittedFrame_));
    window_.move(outer.topLeft());
}

void ScreenFit::FollowFrame() {
    const QWindow* platformWindow = window_.windowHandle();
    if (platformWindow == nullptr || platformWindow->frameMargins() == fittedFrame_ ||
        window_.windowState() != Qt::WindowNoState) {
        return;
    }
    fittedFrame_ = platformWindow->frameMargins();
    Place();
}

} // namespace urokolad
