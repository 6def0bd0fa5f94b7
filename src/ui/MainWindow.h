// The main window: it composes the day editor, the picture buttons, the clock display and the
// footer on one surface, with the menu and the clock's timer, and runs the commands.
//
// The window holds the program's single editing session, a ScheduleEditor, which owns the schedule
// table, the selection and the file, and reaches the day editor, the two labels and the information
// box through ScheduleView, which the window implements. Texts flow from a field into the table only
// through the session's commands. Once a second the timer hands the fields' texts and the time of
// day to EvaluateTick, which writes the clock's values; the clock display shows what changed. The
// ticks come just after the wall clock's whole seconds, as TTickPacer keeps them. Every
// command and the tick run through FailureReporter, the one place where failures reach the user.
//
// The controls carry the classic form's names as objectNames (edt1, img3, N11, tmr1, ...), which
// is where tests, scripts and screen readers find them.
#pragma once

#include "ClockDisplay.h"
#include "CommandLine.h"
#include "DayEditor.h"
#include "FailureReporter.h"
#include "MessageBoxes.h"
#include "SleepInhibitor.h"
#include "SoundPlayer.h"
#include "WallClock.h"
#include "clock/ClockTick.h"
#include "clock/TickPacer.h"
#include "schedule/ScheduleEditor.h"
#include "schedule/ScheduleView.h"

#include <QMainWindow>
#include <QMargins>
#include <QTimer>

#include <string>
#include <vector>

namespace urokolad {

// What the window needs from outside: the boxes, the sounds, the computer kept awake, the clock,
// the file calls, and where the schedule file lies.
struct WindowServices {
    MessageBoxes& boxes;
    SoundPlayer& sounds;
    SleepInhibitor& sleep;
    const WallClock& clock;
    FileCalls& files;
    std::string scheduleFilePath;
};

class MainWindow : public QMainWindow, private ScheduleView {
public:
    // Runs the start-up: today's weekday, the schedule file and the bar scales; its boxes come up
    // before the window is shown.
    explicit MainWindow(WindowServices services);

    // Carries out a command line's options after the start-up: the schedule type as its menu item
    // chooses it, but without its sound, then the clock switched on.
    void carryOut(const StartOptions& options);

    // Carries out the options that a later start for the same schedule file handed over: the
    // window comes to the front, the schedule type is chosen as from the menu, with its sound, and
    // the clock is switched on if it is off. While a box is open they wait until it has closed.
    void carryOutHandedOver(const StartOptions& options);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createSurface();
    void createMenu();
    void createClockTimer();

    void start();
    void showPreviousDay();
    void showNextDay();
    void save();
    void copyTimesToWeek();
    void switchClockOn();
    void switchClockOff();
    void testSound();
    void chooseScheduleType(int scheduleType);
    void switchScheduleType(int scheduleType);
    void tick();

    void carryOutWaitingOptions();
    void runOptions(const StartOptions& options, void (MainWindow::*switchType)(int));
    void applyBarScales();
    void fitOuterSizeToFrame();
    void placeWithinScreen();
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

    WindowServices services_;
    FailureReporter failures_;
    ScheduleEditor editor_;
    QWidget* surface_;
    ClockDisplay clockDisplay_;
    DayEditor* dayEditor_;
    QTimer* clockTimer_ = nullptr;
    TTickPacer tickPacer_;                     // Puts the timer's ticks on the wall clock's whole seconds.
    std::vector<StartOptions> waitingOptions_; // Handed over while a box was open.
    TWarningFlag warningGiven_ = TWarningFlag::Armed;
    TClockDisplay display_; // What the last tick wrote.
    QMargins fittedFrame_;  // The frame that the window's size was last fitted to; none at first.
};

} // namespace urokolad
