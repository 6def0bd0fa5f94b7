// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's run, apart from any widget: while the clock is on, a tick just after each of the wall
// clock's whole seconds evaluates the shown day at the time of day, and the face shows what it wrote.
//
// The clock keeps the bell's time: the wall clock moved by the bell offset, so that the program
// agrees with a school's electric bell that runs a little ahead or behind. Every tick hands the
// bell's date to the window before it evaluates the day, so that a new date (midnight, a wake, a
// clock set anew) brings the new day's rows first; while the clock is off, the date is looked at
// every few seconds instead. On a Saturday or a Sunday a tick shows no lesson and rings nothing,
// whatever day the editor shows.
//
// The clock owns what the run keeps from tick to tick: the timer "tmr1", the pacer that puts its
// ticks on the whole seconds, the warning flag, the values last shown, the bar scales and the bell
// offset. The scales are kept here and pushed to the face whenever they change; nothing is read
// back from the bars. While the clock is on the computer is kept awake. Each tick runs through the
// failure reporting, so a failing tick reports as the window's commands do.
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

#include <chrono>
#include <functional>
#include <string_view>

namespace urokolad {

inline const QString WarningSoundName = QStringLiteral("notify.wav");

// How often the date is looked at while the clock is off: a day that changed while nobody clocks
// it only needs to be shown before someone looks.
inline constexpr std::chrono::seconds DateLookPeriod{10};

// Where the clock shows itself: the window's clock face, or a test's record.
class LessonClockView {
public:
    virtual ~LessonClockView() = default;
    // Shows the values, writing only those that changed.
    virtual void ShowClock(const TClockDisplay& display) = 0;
    virtual void ShowBarScales(const BarScales& scales) = 0;
    virtual void ShowClockOn(bool on) = 0;
};

// What the clock needs from the computer.
struct ClockServices {
    SoundPlayer& Sounds;
    SleepInhibitor& Sleep;
    const WallClock& Clock;
};

// What the clock asks of the window: the shown day, read afresh at every tick and whenever the scales
// are set; and what it does with the bell's date, handed over at every tick and every look.
struct ShownDayLink {
    std::function<TDaySheet()> ShownDay;
    std::function<void(std::chrono::sys_days)> FollowDate;
};

class LessonClock : public QObject {
    Q_OBJECT

public:
    LessonClock(QObject* parent, ClockServices services, LessonClockView& view, FailureReporter& failures,
                ShownDayLink shownDay);

    bool isOn() const { return timer_->isActive(); }
    // Switching on a running clock leaves its ticks where they are.
    void switchOn();
    // Clears the lesson; the day bar stays as it was.
    void switchOff();

    // The warning may sound again, as at start-up.
    void armWarning() { warningGiven_ = WarningFlag::Armed; }
    // The scales taken from the shown day, each pushed as soon as it is set, so that a failure in
    // the second leaves the first set.
    void setScalesFromShownDay();
    // A new date: nothing of the day before is shown, and its first lesson gets its warning.
    void startNewDay();
    void showLessonText(std::string_view lessonText);
    void playWarning();

    // The wall clock moved by the bell offset: the time the clock shows and rings by.
    LocalTime bellTime() const { return ShiftedBy(services_.Clock.Now(), bellOffset_); }
    std::chrono::seconds bellOffset() const { return bellOffset_; }
    void setBellOffset(std::chrono::seconds offset) { bellOffset_ = offset; }

private:
    void tick();
    void lookAtDate();

    ClockServices services_;
    LessonClockView& view_;
    FailureReporter& failures_;
    ShownDayLink shownDay_;
    QTimer* timer_;    // A child, where tests and scripts find it by its name.
    QTimer* dateLook_; // Runs while the clock is off.
    std::chrono::seconds bellOffset_{0};
    TickPacer pacer_;
    WarningFlag warningGiven_ = WarningFlag::Armed;
    TClockDisplay display_; // What the last tick wrote.
    BarScales scales_;
};

} // namespace urokolad
