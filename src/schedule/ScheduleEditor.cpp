// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session's commands, each one of the day-editor operations or the file's.
#include "schedule/ScheduleEditor.h"

#include "schedule/DaySheetOperations.h"

#include <string_view>
#include <utility>

namespace urokolad {
namespace {

constexpr std::string_view MissingMessage = "Данні про розклад відсутні. Заповніть їх і збережіть!";
constexpr std::string_view SavedMessage = "Данні збережено у файл data.txt";
constexpr std::string_view ChangedElsewhereQuestion =
    "Розклад у файлі data.txt змінено на іншому комп'ютері або іншим користувачем. "
    "Записати ваш розклад замість нього?";

// Marks the save as under way for as long as it lives.
class SaveUnderWay {
public:
    explicit SaveUnderWay(bool& saving) : saving_(saving) { saving_ = true; }
    SaveUnderWay(const SaveUnderWay&) = delete;
    SaveUnderWay& operator=(const SaveUnderWay&) = delete;
    ~SaveUnderWay() { saving_ = false; }

private:
    bool& saving_;
};

} // namespace

ScheduleEditor::ScheduleEditor(ScheduleView& view, FileCalls& files, std::string filePath)
    : view_(view), files_(files), filePath_(std::move(filePath)) {}

void ScheduleEditor::ShowStartDay(int todayWeekday, int scheduleType) {
    PickStartDay(selection_, view_, todayWeekday);
    selection_.ScheduleType = scheduleType;
}

bool ScheduleEditor::OpenScheduleFile() {
    lastFile_ = ReadScheduleFile(filePath_, files_);
    if (!lastFile_->Exists) {
        view_.ShowInformation(MissingMessage);
        return false;
    }
    table_ = TableOf(*lastFile_);
    LoadDaySheet(table_, selection_, view_);
    return true;
}

// A file that cannot be found for a moment (another computer in the middle of its save, a share
// that is away) is no news: what the session has stays until the file is back.
FileFollow ScheduleEditor::Follow(const ScheduleFileContent& present) {
    if (!present.Exists || present == lastFile_) {
        return FileFollow::Unchanged;
    }
    if (saving_ || HasUnsavedEdits()) {
        return FileFollow::HeldBack;
    }
    table_ = TableOf(present);
    lastFile_ = present;
    LoadDaySheet(table_, selection_, view_);
    return FileFollow::Loaded;
}

bool ScheduleEditor::ShowToday(int todayWeekday) {
    if (saving_ || HasUnsavedEdits()) {
        return false;
    }
    PickStartDay(selection_, view_, todayWeekday);
    LoadDaySheet(table_, selection_, view_);
    return true;
}

// Before the file was ever read whole, the session's table started empty.
bool ScheduleEditor::HasUnsavedEdits() const {
    return TableOf(lastFile_.value_or(ScheduleFileContent{})) != table_ ||
           view_.DaySheet() != ReadDaySheet(table_, selection_.ScheduleType, selection_.CurrentDay);
}

void ScheduleEditor::NextDay() { urokolad::NextDay(table_, selection_, view_); }

void ScheduleEditor::PreviousDay() { urokolad::PreviousDay(table_, selection_, view_); }

void ScheduleEditor::CopyTimesToWeek() { urokolad::CopyTimesToWeek(table_, selection_, view_); }

void ScheduleEditor::SelectScheduleType(int scheduleType) {
    urokolad::SelectScheduleType(table_, selection_, view_, scheduleType);
}

void ScheduleEditor::Save() {
    const SaveUnderWay underWay(saving_);
    TScheduleTable saved = table_;
    StoreDaySheetIfEdited(saved, selection_, view_);
    if (!MayWriteOverFile()) {
        return;
    }
    SaveScheduleFile(saved, filePath_, files_);
    table_ = saved;
    lastFile_ = ContentOf(saved);
    view_.ShowInformation(SavedMessage);
}

// The file is read again after each "Так", so that a change saved while the question was open is
// asked about too, and only the save's own write lies between the last read and the rename. A file
// that was never read whole (it could not be read at start-up) is someone else's to this session.
bool ScheduleEditor::MayWriteOverFile() {
    std::optional<ScheduleFileContent> agreedOver;
    for (;;) {
        const ScheduleFileContent present = ReadScheduleFile(filePath_, files_);
        if (present == lastFile_ || present == agreedOver) {
            return true;
        }
        if (!view_.Ask(ChangedElsewhereQuestion)) {
            return false;
        }
        agreedOver = present;
    }
}

} // namespace urokolad
