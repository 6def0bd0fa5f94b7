// The editing session: the schedule table, which schedule type and weekday the day editor shows,
// and the schedule file, with the day editor's commands as methods.
//
// The day editor, the two labels and the information box are the view's, which the window
// implements and tests fake. Editor and table are not kept in step: texts go from the editor into
// the table only through a weekday step, the copy of times, the choice of a schedule type (an
// edited day) and the save (an edited day), and the file is written only by the save.
#pragma once

#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleTable.h"
#include "schedule/ScheduleView.h"
#include "schedule/Selection.h"

#include <optional>
#include <string>

namespace urokolad {

class ScheduleEditor {
public:
    ScheduleEditor(ScheduleView& view, FileCalls& files, std::string filePath = ScheduleFileName);

    // Today's weekday, or Monday at the weekend, of schedule type 1.
    void ShowStartDay(int todayWeekday);
    // Reads the schedule file into the table and shows the day. Gives false, after telling the user
    // that there is no schedule, when there is no file; the table then stays empty. Throws
    // EInOutError when the file is there but cannot be read; the table then stays empty too, and
    // every later save of this session fails with the same error.
    bool OpenScheduleFile();

    void NextDay();
    void PreviousDay();
    void CopyTimesToWeek();
    void SelectScheduleType(int scheduleType);
    // Writes what the user sees: an edited day goes into the table first. Throws EInOutError, and
    // then leaves the table and the file as they were; also, without writing, when the file was
    // there at start-up but could not be read.
    void Save();

    const TScheduleTable& Table() const { return table_; }
    const TSelection& Selection() const { return selection_; }

private:
    ScheduleView& view_;
    FileCalls& files_;
    std::string filePath_;
    TScheduleTable table_{};
    TSelection selection_;
    // Why the file could not be read. The table holds none of that file's schedule, so a save would
    // put the user's one day and zeros in place of a whole school's week.
    std::optional<EInOutError> unreadFile_;
};

} // namespace urokolad
