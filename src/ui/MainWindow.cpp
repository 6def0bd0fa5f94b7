// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: composing its parts and the menu, and running the commands.
#include "ui/MainWindow.h"

#include "ui/CaretBlinkTimeout.h"
#include "ui/Footer.h"
#include "ui/Look.h"
#include "ui/PictureButtons.h"
#include "ui/QtVersionForms.h"
#include "ui/ScheduleText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

#include <utility>

namespace urokolad {
namespace {

constexpr QPoint WindowPlace(325, 7);
constexpr QSize WindowOuterSize(601, 698); // Frame, caption bar and menu bar included.

const QString ScheduleTypeSoundName = QStringLiteral("newemail.wav");

QString Caption(int scheduleType) { return QStringLiteral("Уроколад, %1").arg(scheduleType); }

} // namespace

MainWindow::MainWindow(WindowServices services)
    : services_(std::move(services)), failures_(services_.Boxes),
      editor_(*this, services_.Files, services_.ScheduleFilePath), surface_(createSurface()),
      clockFace_(surface_), dayEditor_(new DayEditor(surface_)),
      clock_(new LessonClock(this, {services_.Sounds, services_.Sleep, services_.Clock}, clockFace_,
                             failures_,
                             {[this] { return dayEditor_->daySheet(); },
                              [this](std::chrono::sys_days date) { followDate(date); }})),
      screenFit_(*this, QRect(WindowPlace, WindowOuterSize)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption(1));
    setFont(WindowFont());
    screenFit_.Place();

    CreatePictureButtons(dayEditor_, {guarded([this] { showPreviousDay(); }),
                                      guarded([this] { showNextDay(); }), guarded([this] { editor_.Save(); }),
                                      guarded([this] { editor_.CopyTimesToWeek(); })});
    CreateFooter(surface_);
    const QRect controls = surface_->childrenRect();
    surface_->setMinimumSize(controls.right() + 1, controls.bottom() + 1);
    createMenu();

    // A lasting tick failure shows its box again once the user has changed the day.
    dayEditor_->setEditedHandler([this] { failures_.ForgetLastUnattendedFailure(); });
    new CaretBlinkTimeout(this);
    dayEditor_->firstField()->setFocus();
}

// The client area: a surface in a scroll area, at least as large as its controls, so that no
// control moves with the window and scroll bars appear when the window is smaller than the
// controls. It fills the window otherwise, so that a long lesson name runs on to the window's edge.
QWidget* MainWindow::createSurface() {
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("ClientArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    auto* surface = new QWidget;
    surface->setObjectName(QStringLiteral("Surface"));
    scrollArea->setWidget(surface);
    scrollArea->setWidgetResizable(true);
    setCentralWidget(scrollArea);
    return surface;
}

void MainWindow::createMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mm1"));
    const auto addMenu = [bar](const char* name, const QString& title) {
        QMenu* menu = bar->addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    const auto addItem = [this](QMenu* menu, const char* name, const QString& text, auto command) {
        QAction* item = menu->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, guarded(command));
    };
    QMenu* work = addMenu("Hj1", QStringLiteral("Робота"));
    addItem(work, "N2", QStringLiteral("Увімкнути"), [this] { switchClockOn(); });
    addItem(work, "N3", QStringLiteral("Вимкнути"), [this] { switchClockOff(); });
    addItem(work, "N4", QStringLiteral("Тест звуку"), [this] { clock_->playWarning(); });
    QMenu* schedule = addMenu("N1", QStringLiteral("Розклад"));
    for (const auto& [name, type] : {std::pair{"N11", 1}, {"N21", 2}, {"N31", 3}}) {
        addItem(schedule, name, QStringLiteral("%1 тип розкладу").arg(type),
                [this, type] { switchScheduleType(type); });
    }
    // The bar would take the window's font, which no control shows; it takes its drop-down menus'
    // own, the platform's menu font (Qt 5.15 gives menus its default font instead, and the bar
    // follows them there too).
    bar->setFont(WithEveryPropertySet(work->font()));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    screenFit_.FollowFrame();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    screenFit_.FollowFrame();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    screenFit_.FollowFrame();
}

void MainWindow::startUp(const WindowRun& run) {
    clock_->setBellOffset(std::chrono::seconds(run.BellOffset));
    failures_.Run([this, &run] { start(run); });
    tellRunChanged();
}

void MainWindow::start(const WindowRun& run) {
    clockFace_.SetBarColours();
    followedDate_ = clock_->bellTime().Date;
    editor_.ShowStartDay(WeekdayNumber(followedDate_), run.ScheduleType);
    setWindowTitle(Caption(run.ScheduleType));
    clock_->armWarning();
    if (run.ClockOn) {
        switchClockOn();
    }
    if (editor_.OpenScheduleFile()) {
        clock_->setScalesFromShownDay();
    }
}

// A date that cannot be followed yet is offered again at the clock's next tick or look.
void MainWindow::followDate(std::chrono::sys_days date) {
    if (date == followedDate_ || !editor_.ShowToday(WeekdayNumber(date))) {
        return;
    }
    followedDate_ = date;
    failures_.ForgetLastUnattendedFailure();
    clock_->startNewDay();
    // As start-up sets them: from a schedule that was read, and the failure shown as a tick's.
    if (editor_.HasScheduleFile()) {
        failures_.RunUnattended([this] { clock_->setScalesFromShownDay(); });
    }
}

void MainWindow::showPreviousDay() {
    failures_.ForgetLastUnattendedFailure();
    editor_.PreviousDay();
}

void MainWindow::showNextDay() {
    failures_.ForgetLastUnattendedFailure();
    editor_.NextDay();
}

void MainWindow::switchClockOn() {
    failures_.ForgetLastUnattendedFailure();
    clock_->switchOn();
    tellRunChanged();
}

void MainWindow::switchClockOff() {
    clock_->switchOff();
    tellRunChanged();
}

// The sound is heard only once the switch has gone through.
void MainWindow::switchScheduleType(int scheduleType) {
    failures_.ForgetLastUnattendedFailure();
    editor_.SelectScheduleType(scheduleType);
    tellRunChanged(); // Switched, even where the scales below fail.
    if (clock_->isOn()) {
        clock_->setScalesFromShownDay();
    }
    setWindowTitle(Caption(scheduleType));
    services_.Sounds.Play(ScheduleTypeSoundName);
}

// A clock switched on later then rings by the type it shows, as start-up's would.
void MainWindow::chooseScheduleType(int scheduleType) {
    failures_.Run([this, scheduleType] {
        switchScheduleType(scheduleType);
        if (!clock_->isOn() && editor_.HasScheduleFile()) {
            clock_->setScalesFromShownDay();
        }
    });
}

void MainWindow::switchClockOnIfOff() {
    if (!clock_->isOn()) {
        failures_.Run([this] { switchClockOn(); });
    }
}

void MainWindow::setBellOffset(int seconds) {
    clock_->setBellOffset(std::chrono::seconds(seconds));
    tellRunChanged();
}

// The scales fail where start-up's would, on the new day's texts; nobody asked for the file, so
// such a failure shows as the tick's do, once.
bool MainWindow::followScheduleFile(const ScheduleFileContent& present) {
    const FileFollow followed = editor_.Follow(present);
    if (followed == FileFollow::Loaded) {
        failures_.ForgetLastUnattendedFailure();
        failures_.RunUnattended([this] { clock_->setScalesFromShownDay(); });
    }
    return followed != FileFollow::HeldBack;
}

void MainWindow::tellRunChanged() {
    if (runChanged_) {
        runChanged_();
    }
}

WindowRun MainWindow::run() const {
    return {editor_.CurrentSelection().ScheduleType, clock_->isOn(),
            static_cast<int>(clock_->bellOffset().count())};
}

void MainWindow::comeToFront() {
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
}

TDaySheet MainWindow::DaySheet() const { return dayEditor_->daySheet(); }

void MainWindow::ShowDaySheet(const TDaySheet& sheet) { dayEditor_->showDaySheet(sheet); }

void MainWindow::ShowDayName(std::string_view dayName) { dayEditor_->showDayName(FromUtf8(dayName)); }

void MainWindow::ShowLessonText(std::string_view lessonText) { clock_->showLessonText(lessonText); }

void MainWindow::ShowInformation(std::string_view message) {
    services_.Boxes.ShowInformation(FromUtf8(message));
}

bool MainWindow::Ask(std::string_view question) { return services_.Boxes.Ask(FromUtf8(question)); }

} // namespace urokolad
