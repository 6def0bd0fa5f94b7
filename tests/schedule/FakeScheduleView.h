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
    TDaySheet DaySheet() const override { return editor; }
    void ShowDaySheet(const TDaySheet& sheet) override { editor = sheet; }
    void ShowDayName(std::string_view dayName) override { dayLabel = dayName; }
    void ShowLessonText(std::string_view lessonText) override { lessonLabel = lessonText; }
    void ShowInformation(std::string_view message) override { messages.emplace_back(message); }
    bool Ask(std::string_view question) override {
        questions.emplace_back(question);
        if (whileAsking) {
            whileAsking();
        }
        return answer;
    }

    TDaySheet editor;
    std::string dayLabel = "(untouched)";
    std::string lessonLabel = "(untouched)";
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answer = false;
    std::function<void()> whileAsking; // Runs while the question is open, as another program may.
};

} // namespace urokolad::testing
