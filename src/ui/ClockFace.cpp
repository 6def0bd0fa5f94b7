// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face's labels, indicator and bars.
#include "ui/ClockFace.h"

#include "ui/Look.h"
#include "ui/ScheduleText.h"

namespace urokolad {

ClockFace::ClockFace(QWidget* surface) {
    lessonLabel_ = CreateLabel(surface, QStringLiteral("lbllurok"), QRect(89, 24, 0, 36), LessonFont());
    lessonLabel_->setAccessibleDescription(QStringLiteral("Урок, що йде"));

    // Over the lesson label, so that a long lesson name runs under it.
    indicator_ = CreatePanel(surface, QStringLiteral("panel2"), QRect(360, 8, 121, 89), Blue);
    ShowClockOn(false);
    minuteLabel_ = CreateLabel(indicator_, QStringLiteral("lblchas"), QRect(24, 8, 0, 76), MinuteFont());
    minuteLabel_->setAccessibleDescription(QStringLiteral("Хвилина уроку"));
    SetTextColour(minuteLabel_, Navy);

    const BarScales initial;
    dayBar_ = new ProgressBar(surface, initial.DayScale);
    dayBar_->setObjectName(QStringLiteral("ProgressBar1"));
    dayBar_->setGeometry(40, 104, 41, 497);
    dayBar_->setAccessibleName(QStringLiteral("Хвилини дня"));
    lessonBar_ = new ProgressBar(surface, initial.LessonScale);
    lessonBar_->setObjectName(QStringLiteral("ProgressBar2"));
    lessonBar_->setGeometry(504, 104, 41, 497);
    lessonBar_->setAccessibleName(QStringLiteral("Хвилини уроку"));
}

void ClockFace::ShowClock(const TClockDisplay& display) {
    dayBar_->setMinutes(display.DayBar);
    lessonLabel_->setCaption(FromUtf8(display.LessonText));
    lessonBar_->setMinutes(display.LessonBar);
    minuteLabel_->setCaption(FromUtf8(display.MinuteText));
}

void ClockFace::ShowBarScales(const BarScales& scales) {
    dayBar_->setScale(scales.DayScale);
    lessonBar_->setScale(scales.LessonScale);
}

void ClockFace::SetBarColours() {
    dayBar_->setBarColour(Green);
    lessonBar_->setBarColour(Blue);
}

// The colour is all that the eye is told; a screen reader is told in words.
void ClockFace::ShowClockOn(bool on) {
    SetBackground(indicator_, on ? SkyBlue : Blue);
    indicator_->setAccessibleName(on ? QStringLiteral("Годинник увімкнено")
                                     : QStringLiteral("Годинник вимкнено"));
}

} // namespace urokolad
