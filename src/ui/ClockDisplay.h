// The clock's display on the window's surface: the lesson label, the minute label on its indicator
// panel, the day bar on the left and the lesson bar on the right. It shows a TClockDisplay as the
// tick wrote it and holds the bar scales, which the bars draw against.
#pragma once

#include "Label.h"
#include "ProgressBar.h"
#include "clock/BarScales.h"
#include "clock/ClockTick.h"

#include <QFrame>

namespace urokolad {

class ClockDisplay {
public:
    explicit ClockDisplay(QWidget* surface);

    // Writes only what changed, so a tick that changes no shown value repaints nothing.
    void show(const TClockDisplay& display);

    TBarScales scales() const;
    void setScales(const TBarScales& scales);
    // Green for the day, blue for the lesson.
    void setBarColours();
    // Sky blue while the clock is on, blue while it is off.
    void showClockOn(bool on);

private:
    TLabel* lessonLabel_;
    QFrame* indicator_;
    TLabel* minuteLabel_;
    TProgressBar* dayBar_;
    TProgressBar* lessonBar_;
};

} // namespace urokolad
