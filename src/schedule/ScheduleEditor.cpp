// The editing session's commands, each one of the day-editor operations or the file's.
#include "schedule/ScheduleEditor.h"

#include "schedule/DaySheetOperations.h"

#include <string_view>
#include <utility>

namespace urokolad {
namespace {

constexpr std::string_view MissingMessage = "Данні про розклад відсутні. Заповніть їх і збережіть!";
constexpr std::string_view SavedMessage = "Данні збережено у файл data.txt";

} // namespace

ScheduleEditor::ScheduleEditor(ScheduleView& view, FileCalls& files, std::string filePath)
    : view_(view), files_(files), filePath_(std::move(filePath)) {}

void ScheduleEditor::ShowStartDay(int todayWeekday) {
    PickStartDay(selection_, view_, todayWeekday);
    selection_.ScheduleType = 1;
}

bool ScheduleEditor::OpenScheduleFile() {
    bool loaded = false;
    try {
        loaded = LoadScheduleFile(table_, filePath_, files_);
    } catch (const EInOutError& error) {
        unreadFile_ = error;
        throw;
    }
    if (!loaded) {
        view_.ShowInformation(MissingMessage);
        return false;
    }
    LoadDaySheet(table_, selection_, view_);
    return true;
}

void ScheduleEditor::NextDay() { urokolad::NextDay(table_, selection_, view_); }

void ScheduleEditor::PreviousDay() { urokolad::PreviousDay(table_, selection_, view_); }

void ScheduleEditor::CopyTimesToWeek() { urokolad::CopyTimesToWeek(table_, selection_, view_); }

void ScheduleEditor::SelectScheduleType(int scheduleType) {
    urokolad::SelectScheduleType(table_, selection_, view_, scheduleType);
}

void ScheduleEditor::Save() {
    if (unreadFile_) {
        throw *unreadFile_;
    }
    TScheduleTable saved = table_;
    StoreDaySheetIfEdited(saved, selection_, view_);
    SaveScheduleFile(saved, filePath_, files_);
    table_ = saved;
    view_.ShowInformation(SavedMessage);
}

} // namespace urokolad
