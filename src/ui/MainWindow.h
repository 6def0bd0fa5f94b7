// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it composes the day editor, the picture buttons, the clock face and the footer
// on one surface, with the menu, and runs the commands.
//
// The window holds the program's single editing session, a ScheduleEditor, which owns the schedule
// table, the selection and the file, and reaches the day editor, the two labels and the boxes
// through ScheduleView, which the window implements. Texts flow from a field into the table only
// through the session's commands. The window's LessonClock runs the clock: once a second it hands
// the shown day and the time of day to EvaluateTick and shows what it wrote on the clock face.
// Every command and the tick run through FailureReporter, the one place where failures reach the
// user.
//
// The shown day follows the calendar: the clock hands over the bell's date at every tick, and every
// few seconds while it is off, and a new date moves the editor to its weekday as start-up picks it,
// once no edit would be lost.
//
// The controls carry the classic form's names as objectNames (edt1, img3, N11, tmr1, ...), which
// is where tests, scripts and screen readers find them.
#pragma once

#include "schedule/ScheduleEditor.h"
#include "schedule/ScheduleView.h"
#include "system/SleepInhibitor.h"
#include "system/SoundPlayer.h"
#include "system/WallClock.h"
#include "ui/ClockFace.h"
#include "ui/DayEditor.h"
#include "ui/FailureReporter.h"
#include "ui/LessonClock.h"
#include "ui/MessageBoxes.h"
#include "ui/ScreenFit.h"

#include <QMainWindow>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

namespace urokolad {

// What the window needs from outside: the boxes, the sounds, the computer kept awake, the clock,
// the file calls, and where the schedule file lies.
struct WindowServices {
    MessageBoxes& Boxes;
    SoundPlayer& Sounds;
    SleepInhibitor& Sleep;
    const WallClock& Clock;
    FileCalls& Files;
    std::string ScheduleFilePath;
};

// What a start needs to bring the window back as it runs: the schedule type, the clock and the bell
// offset.
struct WindowRun {
    int ScheduleType = 1;
    bool ClockOn = false;
    int BellOffset = 0; // Seconds: the bell's time less the computer's.
};

class MainWindow : public QMainWindow, private ScheduleView {
    Q_OBJECT

public:
    explicit MainWindow(WindowServices services);

    // Today's weekday of the run's schedule type, the schedule file and the bar scales, with the
    // clock switched on first where the run asks for it, so that no box of the start holds it
    // back. The boxes come up before the window is shown; the clock ticks under them.
    void startUp(const WindowRun& run);

    // The commands that a later start's options carry out, each run through the failure reporting
    // as from the menu. Its schedule type sets the bar scales whether the clock is on or not.
    void chooseScheduleType(int scheduleType);
    void switchClockOnIfOff();
    void setBellOffset(int seconds);
    // Shows the window in front of the others, restored if it was minimized.
    void comeToFront();

    WindowRun run() const;
    // Hears of every switch of the clock or of the schedule type, once it has gone through.
    void setRunChangedHandler(std::function<void()> handler) { runChanged_ = std::move(handler); }

    // Takes the schedule file's present content, read by the file's watch, where it is someone
    // else's change and no edit would be lost: the day editor shows it and the bar scales follow,
    // with no box and no sound. Gives false while the change is held back for unsaved edits, so
    // that the watch offers it again.
    bool followScheduleFile(const ScheduleFileContent& present);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createSurface();
    void createMenu();

    void start(const WindowRun& run);
    void followDate(std::chrono::sys_days date);
    void showPreviousDay();
    void showNextDay();
    void switchClockOn();
    void switchClockOff();
    void tellRunChanged();
    void switchScheduleType(int scheduleType);
    // The command, run through the failure reporting.
    template <typename Command> auto guarded(Command command) {
        return [this, command] { failures_.Run(command); };
    }

    // ScheduleView: the day editor, the weekday and lesson labels and the information box.
    TDaySheet DaySheet() const override;
    void ShowDaySheet(const TDaySheet& sheet) override;
    void ShowDayName(std::string_view dayName) override;
    void ShowLessonText(std::string_view lessonText) override;
    void ShowInformation(std::string_view message) override;
    bool Ask(std::string_view question) override;

    WindowServices services_;
    FailureReporter failures_;
    ScheduleEditor editor_;
    QWidget* surface_;
    ClockFace clockFace_;
    DayEditor* dayEditor_;
    LessonClock* clock_;
    std::chrono::sys_days followedDate_; // The date whose weekday the editor was last moved to.
    ScreenFit screenFit_; // The classic form's place and size, as far as the screen holds them.
    std::function<void()> runChanged_;
};

} // namespace urokolad
