// SPDX-License-Identifier: GPL-3.0-or-later
// What the schedule operations need of the window: the day editor, two labels, the information box
// and the question box. The main window implements it; tests fake it.
#pragma once

#include "schedule/DaySheet.h"

#include <string_view>

namespace urokolad {

class ScheduleView {
public:
    virtual ~ScheduleView() = default;

    // The 21 editor fields' texts as they stand now.
    virtual TDaySheet DaySheet() const = 0;
    virtual void ShowDaySheet(const TDaySheet& sheet) = 0;
    virtual void ShowDayName(std::string_view dayName) = 0;       // lblDen
    virtual void ShowLessonText(std::string_view lessonText) = 0; // lbllurok
    // Modal: returns when the user has closed the box.
    virtual void ShowInformation(std::string_view message) = 0;
    // Modal, with "Так" and "Ні": true for "Так"; "Ні", Escape and closing the box give false.
    virtual bool Ask(std::string_view question) = 0;
};

} // namespace urokolad
