// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's run, apart from any widget: while the clock is on, a tick just after each of the wall
// clock's whole seconds evaluates the shown day at the time of day, and the face shows what it wrote.
//
// The clock owns what the run keeps from tick to tick: the timer "tmr1", the pacer that puts its
// ticks on the whole seconds, the warning flag, the values last shown and the bar scales. The
// scales are kept here and pushed to the face whenever they change; nothing is read back from the
// bars. While the clock is on the computer is kept awake. Each tick runs through the failure
// reporting, so a failing tick reports as the window's commands do.
#pragma once

#include "clock/BarScales.h"
#include "clock/ClockTick.h"
#include "clock/TickPacer.h"
#include "schedule/DaySheet.h"
#include "system/SleepInhibitor.h"
#include "system/SoundPlayer.h"
#include "system/WallClock.h"
#include "ui/FailureReporter.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <string_view>

namespace urokolad {

inline const QString WarningSoundName = QStringLiteral("notify.wav");

// Where the clock shows itself: the window's clock face, or a test's record.
class LessonClockView {
public:
    virtual ~LessonClockView() = default;
    // Shows the values, writing only those that changed.
    virtual void ShowClock(const TClockDisplay& display) = 0;
    virtual void ShowBarScales(const TBarScales& scales) = 0;
    virtual void ShowClockOn(bool on) = 0;
};

// What the clock needs from the computer.
struct ClockServices {
    SoundPlayer& sounds;
    SleepInhibitor& sleep;
    const WallClock& clock;
};

class LessonClock : public QObject {
public:
    // The shown day is read afresh at every tick, and whenever the scales are set.
    LessonClock(QObject* parent, ClockServices services, LessonClockView& view, FailureReporter& failures,
                std::function<TDaySheet()> shownDay);

    bool IsOn() const { return timer_->isActive(); }
    // Switching on a running clock leaves its ticks where they are.
    void SwitchOn();
    // Clears the lesson; the day bar stays as it was.
    void SwitchOff();

    // The warning may sound again, as at start-up.
    void ArmWarning() { warningGiven_ = TWarningFlag::Armed; }
    // The scales taken from the shown day, each pushed as soon as it is set, so that a failure in
    // the second leaves the first set.
    void SetScalesFromShownDay();
    void ShowLessonText(std::string_view lessonText);
    void PlayWarning();

private:
    void Tick();

    ClockServices services_;
    LessonClockView& view_;
    FailureReporter& failures_;
    std::function<TDaySheet()> shownDay_;
    QTimer* timer_; // A child, where tests and scripts find it by its name.
    TTickPacer pacer_;
    TWarningFlag warningGiven_ = TWarningFlag::Armed;
    TClockDisplay display_; // What the last tick wrote.
    TBarScales scales_;
};

} // namespace urokolad
