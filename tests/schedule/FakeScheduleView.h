// A day editor, two labels and an information box made of plain values, for the schedule tests.
#pragma once

#include "schedule/ScheduleView.h"

#include <string>
#include <vector>

namespace urokolad::testing {

class FakeScheduleView : public ScheduleView {
public:
    TDaySheet DaySheet() const override { return editor; }
    void ShowDaySheet(const TDaySheet& sheet) override { editor = sheet; }
    void ShowDayName(std::string_view dayName) override { dayLabel = dayName; }
    void ShowLessonText(std::string_view lessonText) override { lessonLabel = lessonText; }
    void ShowInformation(std::string_view message) override { messages.emplace_back(message); }

    TDaySheet editor;
    std::string dayLabel = "(untouched)";
    std::string lessonLabel = "(untouched)";
    std::vector<std::string> messages;
};

} // namespace urokolad::testing
