// SPDX-License-Identifier: GPL-3.0-or-later
// A day editor, two labels and the boxes made of plain values, for the schedule tests. The question
// box records its questions and gives the answer that the test has set, "Ні" unless it says otherwise.
#pragma once

#include "schedule/ScheduleView.h"

#include <functional>
#include <string>
#include <vector>

namespace urokolad::testing {

class FakeScheduleView : public ScheduleView {
public:
    TDaySheet DaySheet() const override { return Editor; }
    void ShowDaySheet(const TDaySheet& sheet) override { Editor = sheet; }
    void ShowDayName(std::string_view dayName) override { DayLabel = dayName; }
    void ShowLessonText(std::string_view lessonText) override { LessonLabel = lessonText; }
    void ShowInformation(std::string_view message) override { Messages.emplace_back(message); }
    bool Ask(std::string_view question) override {
        Questions.emplace_back(question);
        if (WhileAsking) {
            WhileAsking();
        }
        return Answer;
    }

    TDaySheet Editor;
    std::string DayLabel = "(untouched)";
    std::string LessonLabel = "(untouched)";
    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    bool Answer = false;
    std::function<void()> WhileAsking; // Runs while the question is open, as another program may.
};

} // namespace urokolad::testing
