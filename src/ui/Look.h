// SPDX-License-Identifier: GPL-3.0-or-later
// The classic form's colours and fonts, and the panels and self-sizing labels that the window's
// parts are built of.
#pragma once

#include "ui/controls/Label.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>

namespace urokolad {

inline const QColor Navy(0, 0, 128);
inline const QColor Blue(0, 0, 255);
inline const QColor SkyBlue(166, 202, 240);
inline const QColor White(255, 255, 255);
inline const QColor Green(0, 128, 0);

QFont WindowFont();
QFont FieldFont();
QFont LessonFont();
QFont MinuteFont();
QFont WeekdayFont();
QFont FooterFont();

void SetTextColour(QWidget* widget, const QColor& colour);
void SetBackground(QWidget* widget, const QColor& colour);

// A panel shows no caption and has a raised bevel one pixel wide.
void StylePanel(QFrame* panel, const QString& name, QRect place, const QColor& colour);
QFrame* CreatePanel(QWidget* parent, const QString& name, QRect place, const QColor& colour);
// Width 0 in the place: the label follows its text.
Label* CreateLabel(QWidget* parent, const QString& name, QRect placeWithHeight, const QFont& font);

} // namespace urokolad
