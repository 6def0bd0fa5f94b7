// SPDX-License-Identifier: GPL-3.0-or-later
// The day editor: the navy panel with the weekday label and the 21 fields of one day, seven rows of
// start, end and lesson name, created row by row so that Tab walks them in that order.
//
// The time columns take a typed character only as their key rule lets it through: the first
// lesson's start keeps digits, ":" and backspace; the other time fields also turn "," and "." into
// ":". The names take any character that the schedule file can hold. The picture buttons stand on
// this panel too, but are a part of their own.
#pragma once

#include "schedule/DaySheet.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"

#include <QFrame>

#include <array>
#include <functional>

namespace urokolad {

class DayEditor : public QFrame {
    Q_OBJECT

public:
    explicit DayEditor(QWidget* surface);

    TDaySheet daySheet() const;
    // A text wider than its field shows from its first character.
    void showDaySheet(const TDaySheet& sheet);
    void showDayName(const QString& dayName);
    // Runs when the user has changed a field's text, by typing, pasting or undoing.
    void setEditedHandler(const std::function<void()>& handler);
    TextField* firstField() const { return rows_.front().Start; }

private:
    struct Row {
        TextField* Start;
        TextField* End;
        TextField* Name;
    };

    std::array<Row, LessonRowCount> rows_{};
    Label* dayNameLabel_;
};

} // namespace urokolad
