// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session: the schedule table, which schedule type and weekday the day editor shows,
// and the schedule file, with the day editor's commands as methods.
//
// The day editor, the two labels and the boxes are the view's, which the window implements and
// tests fake. Editor and table are not kept in step: texts go from the editor into the table only
// through a weekday step, the copy of times, the choice of a schedule type (an edited day) and the
// save (an edited day), and the file is written only by the save.
//
// Other computers and other accounts may share the file. The session remembers what the file held
// when it last read or wrote it: a change that someone else saves there is followed while the
// session holds no unsaved edits, and a save over such a change asks first.
#pragma once

#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleTable.h"
#include "schedule/ScheduleView.h"
#include "schedule/Selection.h"

#include <optional>
#include <string>

namespace urokolad {

// What following the file came to.
enum class FileFollow {
    Unchanged, // The file holds what the session last read or wrote, or is not there.
    Loaded,    // Someone else's change, now in the table and the day editor.
    HeldBack,  // Someone else's change, left alone while edits are unsaved or a save is under way.
};

class ScheduleEditor {
public:
    ScheduleEditor(ScheduleView& view, FileCalls& files, std::string filePath = ScheduleFileName);

    // Today's weekday, or Monday at the weekend, of the schedule type that the start asks for.
    void ShowStartDay(int todayWeekday, int scheduleType = 1);
    // Reads the schedule file into the table and shows the day. Gives false, after telling the user
    // that there is no schedule, when there is no file; the table then stays empty. Throws
    // EInOutError when the file is there but cannot be read; the table then stays empty too.
    bool OpenScheduleFile();

    // Takes the file's present content, read by whoever watches the file, as start-up would when it
    // is someone else's change and nothing would be lost: the table and the shown day become the
    // file's, and the schedule type and the weekday stay. A file that is not there is no change.
    FileFollow Follow(const ScheduleFileContent& present);
    // Moves the shown day to a new date's weekday as start-up picks it, keeping the schedule type.
    // Gives false, and moves nothing, while edits are unsaved or a save is under way: no edit is
    // lost, and the move can be made once they are saved or undone.
    bool ShowToday(int todayWeekday);
    // Whether the table holds a schedule file's content, read or saved, rather than the empty table
    // of a start that found no file.
    bool HasScheduleFile() const { return lastFile_ && lastFile_->Exists; }
    // Whether the table differs from what the file held when last read or written, or the day
    // editor from what the table holds for the shown day.
    bool HasUnsavedEdits() const;

    void NextDay();
    void PreviousDay();
    void CopyTimesToWeek();
    void SelectScheduleType(int scheduleType);
    // Writes what the user sees: an edited day goes into the table first. Where someone else has
    // changed the file since the session last read or wrote it, asks first, and writes nothing on
    // "Ні". A file that cannot be read is never written over: throws its EInOutError. Throws
    // EInOutError also when the write fails, and then leaves the table and the file as they were.
    void Save();

    const TScheduleTable& Table() const { return table_; }
    const Selection& CurrentSelection() const { return selection_; }

private:
    bool MayWriteOverFile();

    ScheduleView& view_;
    FileCalls& files_;
    std::string filePath_;
    TScheduleTable table_{};
    Selection selection_;
    // What the file held when last read or written; nothing until it has been read whole once.
    std::optional<ScheduleFileContent> lastFile_;
    bool saving_ = false; // The save's boxes let other events run before it has finished.
};

} // namespace urokolad
