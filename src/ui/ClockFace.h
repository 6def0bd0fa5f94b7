// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's face on the window's surface: the lesson label, the minute label on its indicator
// panel, the day bar on the left and the lesson bar on the right. It shows what the lesson clock
// gives it.
#pragma once

#include "ui/LessonClock.h"
#include "ui/controls/Label.h"
#include "ui/controls/ProgressBar.h"

#include <QFrame>

namespace urokolad {

class ClockFace : public LessonClockView {
public:
    explicit ClockFace(QWidget* surface);

    // Writes only what changed, so a tick that changes no shown value repaints nothing.
    void ShowClock(const TClockDisplay& display) override;
    void ShowBarScales(const BarScales& scales) override;
    // Sky blue while the clock is on, blue while it is off.
    void ShowClockOn(bool on) override;
    // Green for the day, blue for the lesson.
    void SetBarColours();

private:
    Label* lessonLabel_;
    QFrame* indicator_;
    Label* minuteLabel_;
    ProgressBar* dayBar_;
    ProgressBar* lessonBar_;
};

} // namespace urokolad
