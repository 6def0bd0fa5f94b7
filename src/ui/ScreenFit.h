// SPDX-License-Identifier: GPL-3.0-or-later
// The window's place and outer size, fitted to the part of the screen that windows may use: a
// screen smaller than the classic form (a laptop at 150 %, say) would otherwise hide the window's
// bottom under the task bar or past the screen's edge.
//
// The outer size includes the frame that the window manager draws. That frame is known only once
// the manager has framed the window, which may come after the window first shows, so the size is
// fitted again whenever the frame changes; a size that the user gives the window stays.
#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

namespace urokolad {

// The outer rectangle as it is where the available area holds it; otherwise moved up and left as
// far as needed, and no larger than the area, whose scroll bars then show the rest.
QRect FitWithin(const QRect& outer, const QRect& available);

// Keeps a window at its classic outer rectangle, frame included, as far as its screen holds it.
class ScreenFit {
public:
    ScreenFit(QWidget& window, QRect classicOuter);

    // The classic size and place, as far as the screen's available area holds them.
    void Place();
    // On each show, move and resize of the window: placed again where its frame has changed, while
    // it is neither minimized, maximized nor full screen.
    void FollowFrame();

private:
    QWidget& window_;
    QRect classicOuter_;
    QMargins fittedFrame_; // The frame that the window's size was last fitted to; none at first.
};

} // namespace urokolad
