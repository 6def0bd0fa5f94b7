// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's timer, its ticks and what they show.
#include "ui/LessonClock.h"

#include "clock/TimeOfDay.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <utility>

namespace urokolad {

LessonClock::LessonClock(QObject* parent, ClockServices services, LessonClockView& view,
                         FailureReporter& failures, ShownDayLink shownDay)
    : QObject(parent), services_(services), view_(view), failures_(failures), shownDay_(std::move(shownDay)),
      timer_(new QTimer(this)), dateLook_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("tmr1"));
    timer_->setInterval(TickPeriod);
    timer_->setTimerType(Qt::PreciseTimer); // A coarse timer may fire up to 5% early or late.
    // Queued, so that the tick runs outside the timer's own event: Qt does not fire a timer again
    // while its event is being handled, and the clock must go on ticking behind an error box that a
    // failing tick opened.
    connect(
        timer_, &QTimer::timeout, this, [this] { failures_.RunUnattended([this] { tick(); }); },
        Qt::QueuedConnection);
    dateLook_->setObjectName(QStringLiteral("DateLook"));
    dateLook_->setInterval(DateLookPeriod);
    connect(dateLook_, &QTimer::timeout, this, [this] { failures_.RunUnattended([this] { lookAtDate(); }); });
    dateLook_->start();
    view_.ShowBarScales(scales_);
}

// Enabling a running timer must not restart its period, as QTimer::start would. While the clock
// is on, the computer must not fall asleep.
void LessonClock::switchOn() {
    if (!timer_->isActive()) {
        timer_->start(pacer_.Start(MillisecondsSinceMidnight(bellTime().TimeOfDay)));
    }
    dateLook_->stop(); // The ticks look at the date now.
    services_.Sleep.KeepAwake();
    view_.ShowClockOn(true);
}

// A tick that the timer queued before it stopped is dropped with it: it would show the lesson
// again on the switched-off clock, and might ring.
void LessonClock::switchOff() {
    timer_->stop();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    dateLook_->start();
    services_.Sleep.AllowSleep();
    ClearLessonDisplay(display_);
    view_.ShowClock(display_);
    view_.ShowClockOn(false);
}

void LessonClock::setScalesFromShownDay() {
    const auto showScales = qScopeGuard([this] { view_.ShowBarScales(scales_); });
    SetBarScales(shownDay_.ShownDay(), scales_);
}

void LessonClock::startNewDay() {
    warningGiven_ = WarningFlag::Armed;
    display_ = {};
    view_.ShowClock(display_);
}

void LessonClock::showLessonText(std::string_view lessonText) {
    display_.LessonText = lessonText;
    view_.ShowClock(display_);
}

void LessonClock::playWarning() { services_.Sounds.Play(WarningSoundName); }

// The wall clock is read once, for the pace, the date and the tick alike. A tick that reaches a
// stopped timer (the tests give ticks so) must not start it again. Whatever the tick wrote before a
// failure is shown too.
void LessonClock::tick() {
    const LocalTime now = bellTime();
    const TickPace pace = pacer_.Tick(MillisecondsSinceMidnight(now.TimeOfDay));
    if (pace.RestartIn && timer_->isActive()) {
        timer_->start(*pace.RestartIn);
    }
    if (!pace.Runs) {
        return;
    }
    shownDay_.FollowDate(now.Date);
    const auto showWritten = qScopeGuard([this] { view_.ShowClock(display_); });
    if (!IsSchoolDay(now.Date)) {
        EvaluateDayOff(warningGiven_, display_);
        return;
    }
    EvaluateTick(shownDay_.ShownDay(), now.TimeOfDay, scales_.LessonScale, warningGiven_, display_,
                 [this] { playWarning(); });
}

void LessonClock::lookAtDate() { shownDay_.FollowDate(bellTime().Date); }

} // namespace urokolad
