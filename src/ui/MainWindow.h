// The main window: the day editor, the clock's labels and bars, the picture buttons and the menu.
//
// The window holds the program's single instances: the schedule table with its selection, the bar
// scales, the warning flag and the clock display. Texts flow from a field into the table only
// through the schedule store's operations (a weekday step, the copy of times, the save), which
// reach the fields, the two labels and the information box through ScheduleView. Once a second the
// timer hands the fields' texts and the time of day to EvaluateTick, which writes the display; the
// window then shows what changed. Every handler runs through FailureReporter, the one place where
// failures reach the user.
#pragma once

#include "FailureReporter.h"
#include "Label.h"
#include "MessageBoxes.h"
#include "PictureButton.h"
#include "ProgressBar.h"
#include "SoundPlayer.h"
#include "TextField.h"
#include "WallClock.h"
#include "clock/BarScales.h"
#include "clock/ClockTick.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleTable.h"
#include "schedule/ScheduleView.h"
#include "schedule/Selection.h"

#include <QAction>
#include <QMargins>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include <array>
#include <cstdint>
#include <string>

namespace urokolad {

// What the window needs from outside: the boxes, the sounds and the clock, and where the schedule
// file lies.
struct TWindowServices {
    MessageBoxes& Boxes;
    SoundPlayer& Sounds;
    const WallClock& Clock;
    std::string ScheduleFilePath = ScheduleFileName;
};

class TForm1 : public QMainWindow, private ScheduleView {
public:
    explicit TForm1(TWindowServices services);

    // The controls, each named as its objectName.
    QFrame* Panel1;
    TProgressBar* ProgressBar1; // The day bar.
    TProgressBar* ProgressBar2; // The lesson bar.
    QFrame* panel2;             // Blue while the clock is off, sky blue while it is on.
    TEdit* edt11;
    TEdit* edt12;
    TEdit* edt13;
    TEdit* edt14;
    TEdit* edt15;
    TEdit* edt1;
    TEdit* edt2;
    TEdit* edt3;
    TEdit* edt4;
    TEdit* edt5;
    TEdit* edt6;
    TEdit* edt7;
    TEdit* edt8;
    TEdit* edt9;
    TEdit* edt10;
    TPictureButton* img1;
    QTimer* tmr1;
    TPictureButton* img2;
    TPictureButton* img3;
    TLabel* lbllurok;
    TLabel* lblDen;
    TEdit* edt16;
    TEdit* edt17;
    TEdit* edt18;
    TEdit* edt19;
    TEdit* edt20;
    TEdit* edt21;
    TPictureButton* img4;
    TLabel* lblchas;
    TLabel* lbl1;
    TLabel* lbl2;
    QMenuBar* mm1;
    QMenu* Hj1; // "Робота"
    QMenu* N1;  // "Розклад"
    QAction* N11;
    QAction* N21;
    QAction* N31;
    QAction* N2;
    QAction* N3;
    QAction* N4;

    // The event handlers.
    void img3Click();
    void FormCreate();
    void img1Click();
    void img2Click();
    void img4Click();
    void edt1KeyPress(unsigned char& key);
    void tmr1Timer();
    void edt2KeyPress(unsigned char& key);
    void edt10KeyPress(unsigned char& key);
    void edt3KeyPress(unsigned char& key);
    void edt4KeyPress(unsigned char& key);
    void edt8KeyPress(unsigned char& key);
    void edt9KeyPress(unsigned char& key);
    void edt5KeyPress(unsigned char& key);
    void edt6KeyPress(unsigned char& key);
    void edt7KeyPress(unsigned char& key);
    void edt16KeyPress(unsigned char& key);
    void edt18KeyPress(unsigned char& key);
    void edt17KeyPress(unsigned char& key);
    void edt19KeyPress(unsigned char& key);
    void N11Click();
    void N21Click();
    void N31Click();
    void N2Click();
    void N3Click();
    void N4Click();

    const TScheduleTable& Table() const { return table_; }
    const TSelection& Selection() const { return selection_; }
    std::int32_t WarningGiven() const { return warningGiven_; }
    const FailureReporter& Failures() const { return failures_; }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct EditorRow {
        TEdit* Start;
        TEdit* End;
        TEdit* Name;
    };

    void CreateMenu();
    QWidget* CreateSurface();
    void CreateClockDisplay(QWidget* surface);
    void CreateDayEditor(QWidget* surface);
    void CreatePictureButtons();
    void CreateFooter(QWidget* surface);
    void Connect();

    // Runs a handler through the failure reporting.
    template <typename... Arguments> auto Guarded(void (TForm1::*handler)(Arguments...)) {
        return [this, handler](Arguments... arguments) {
            failures_.Run([&] { (this->*handler)(arguments...); });
        };
    }

    void FitOuterSizeToFrame();
    void SwitchScheduleType(int scheduleType);
    void ApplyBarScales();
    void ShowClockDisplay();
    void SetIndicator(const QColor& colour);

    // ScheduleView: the day editor, lblDen, lbllurok and the information box.
    TDaySheet DaySheet() const override;
    void ShowDaySheet(const TDaySheet& sheet) override;
    void ShowDayName(std::string_view dayName) override;
    void ShowLessonText(std::string_view lessonText) override;
    void ShowInformation(std::string_view message) override;

    TWindowServices services_;
    FailureReporter failures_;
    std::array<EditorRow, LessonRowCount> editorRows_{};
    QMargins fittedFrame_; // The frame that the window's size was last fitted to; none at first.

    TScheduleTable table_{};
    TSelection selection_;
    std::int32_t warningGiven_ = WarningArmed;
    TClockDisplay display_;
};

} // namespace urokolad
