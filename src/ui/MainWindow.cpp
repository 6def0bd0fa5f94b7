// The main window: composing its parts, the menu and the timer, and running the commands.
#include "MainWindow.h"

#include "CaretBlink.h"
#include "Footer.h"
#include "Look.h"
#include "PictureButtons.h"
#include "ScreenFit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <utility>

namespace urokolad {
namespace {

constexpr QPoint WindowPlace(325, 7);
constexpr QSize WindowOuterSize(601, 698); // Frame, caption bar and menu bar included.

constexpr std::string_view WarningSoundName = "notify.wav";
constexpr std::string_view ScheduleTypeSoundName = "newemail.wav";

QString Caption(int scheduleType) { return QStringLiteral("Уроколад, %1").arg(scheduleType); }

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MainWindow::MainWindow(WindowServices services)
    : services_(std::move(services)), failures_(services_.boxes),
      editor_(*this, services_.files, services_.scheduleFilePath), surface_(createSurface()),
      clockDisplay_(surface_), dayEditor_(new DayEditor(surface_)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption(1));
    setFont(WindowFont());
    placeWithinScreen();

    CreatePictureButtons(dayEditor_,
                         {guarded([this] { showPreviousDay(); }), guarded([this] { showNextDay(); }),
                          guarded([this] { save(); }), guarded([this] { copyTimesToWeek(); })});
    CreateFooter(surface_);
    const QRect controls = surface_->childrenRect();
    surface_->setMinimumSize(controls.right() + 1, controls.bottom() + 1);
    createMenu();
    createClockTimer();

    // A lasting tick failure shows its box again once the user has changed the day.
    dayEditor_->setEditedHandler([this] { failures_.ForgetLastTickFailure(); });
    new CaretBlinkTimeout(this);
    dayEditor_->firstField()->setFocus();
    failures_.Run([this] { start(); });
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
    addItem(work, "N4", QStringLiteral("Тест звуку"), [this] { testSound(); });
    QMenu* schedule = addMenu("N1", QStringLiteral("Розклад"));
    addItem(schedule, "N11", QStringLiteral("1 тип розкладу"), [this] { chooseScheduleType(1); });
    addItem(schedule, "N21", QStringLiteral("2 тип розкладу"), [this] { chooseScheduleType(2); });
    addItem(schedule, "N31", QStringLiteral("3 тип розкладу"), [this] { chooseScheduleType(3); });
    // The bar would take the window's font, which no control shows; it takes the platform's menu
    // font, as its drop-down menus do.
    QFont menuFont = QApplication::font(work);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(menuFont);
}

void MainWindow::createClockTimer() {
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("tmr1"));
    clockTimer_->setInterval(TickPeriod);
    clockTimer_->setTimerType(Qt::PreciseTimer); // A coarse timer may fire up to 5% early or late.
    // Queued, so that the tick runs outside the timer's own event: Qt does not fire a timer again
    // while its event is being handled, and the clock must go on ticking behind an error box that a
    // failing tick opened.
    connect(
        clockTimer_, &QTimer::timeout, this, [this] { failures_.RunTick([this] { tick(); }); },
        Qt::QueuedConnection);
}

// The outer size includes the frame that the window manager draws. That frame is known only once
// the manager has framed the window, which may come after the window first shows, so the size is
// fitted again whenever the frame changes; a size that the user gives the window stays.
void MainWindow::fitOuterSizeToFrame() {
    const QWindow* platformWindow = windowHandle();
    if (platformWindow == nullptr || platformWindow->frameMargins() == fittedFrame_ ||
        windowState() != Qt::WindowNoState) {
        return;
    }
    fittedFrame_ = platformWindow->frameMargins();
    placeWithinScreen();
}

// The classic size and place, as far as the screen's available area holds them.
void MainWindow::placeWithinScreen() {
    const QRect outer = FitWithin(QRect(WindowPlace, WindowOuterSize), screen()->availableGeometry());
    resize(outer.size().shrunkBy(fittedFrame_));
    move(outer.topLeft());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitOuterSizeToFrame();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitOuterSizeToFrame();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitOuterSizeToFrame();
}

void MainWindow::start() {
    clockDisplay_.setBarColours();
    editor_.ShowStartDay(services_.clock.Weekday());
    warningGiven_ = TWarningFlag::Armed;
    if (editor_.OpenScheduleFile()) {
        applyBarScales();
    }
}

void MainWindow::showPreviousDay() {
    failures_.ForgetLastTickFailure();
    editor_.PreviousDay();
}

void MainWindow::showNextDay() {
    failures_.ForgetLastTickFailure();
    editor_.NextDay();
}

void MainWindow::save() { editor_.Save(); }

void MainWindow::copyTimesToWeek() { editor_.CopyTimesToWeek(); }

// Enabling a running timer must not restart its period, as QTimer::start would. While the clock
// is on, the computer must not fall asleep.
void MainWindow::switchClockOn() {
    failures_.ForgetLastTickFailure();
    if (!clockTimer_->isActive()) {
        clockTimer_->start(tickPacer_.Start(MillisecondsSinceMidnight(services_.clock.TimeOfDay())));
    }
    services_.sleep.KeepAwake();
    clockDisplay_.showClockOn(true);
}

void MainWindow::switchClockOff() {
    clockTimer_->stop();
    services_.sleep.AllowSleep();
    ClearLessonDisplay(display_);
    clockDisplay_.show(display_);
    clockDisplay_.showClockOn(false);
}

void MainWindow::testSound() { services_.sounds.Play(WarningSoundName); }

// The sound is heard only once the switch has gone through.
void MainWindow::chooseScheduleType(int scheduleType) {
    switchScheduleType(scheduleType);
    services_.sounds.Play(ScheduleTypeSoundName);
}

void MainWindow::switchScheduleType(int scheduleType) {
    failures_.ForgetLastTickFailure();
    editor_.SelectScheduleType(scheduleType);
    if (clockTimer_->isActive()) {
        applyBarScales();
    }
    setWindowTitle(Caption(scheduleType));
}

void MainWindow::carryOut(const StartOptions& options) {
    runOptions(options, &MainWindow::switchScheduleType);
}

void MainWindow::carryOutHandedOver(const StartOptions& options) {
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
    waitingOptions_.push_back(options);
    carryOutWaitingOptions();
}

// A box's answer comes first; the options run once the last box has gone.
void MainWindow::carryOutWaitingOptions() {
    if (QWidget* box = QApplication::activeModalWidget()) {
        connect(box, &QObject::destroyed, this, &MainWindow::carryOutWaitingOptions,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    for (const StartOptions& options : std::exchange(waitingOptions_, {})) {
        runOptions(options, &MainWindow::chooseScheduleType);
    }
}

// Each option runs as its command would, through the failure reporting: the schedule type by the
// given switch, then the clock, which is switched on only where it is off.
void MainWindow::runOptions(const StartOptions& options, void (MainWindow::*switchType)(int)) {
    if (options.scheduleType) {
        failures_.Run(
            [this, switchType, scheduleType = *options.scheduleType] { (this->*switchType)(scheduleType); });
    }
    if (options.clockOn && !clockTimer_->isActive()) {
        failures_.Run([this] { switchClockOn(); });
    }
}

// The wall clock is read once, for the pace and the tick alike. A tick left queued when the clock
// went off must not start the timer again. Whatever the tick wrote before a failure is shown too.
void MainWindow::tick() {
    const double now = services_.clock.TimeOfDay();
    const TTickPace pace = tickPacer_.Tick(MillisecondsSinceMidnight(now));
    if (pace.RestartIn && clockTimer_->isActive()) {
        clockTimer_->start(*pace.RestartIn);
    }
    if (!pace.Runs) {
        return;
    }
    const auto showWritten = qScopeGuard([this] { clockDisplay_.show(display_); });
    EvaluateTick(dayEditor_->daySheet(), now, clockDisplay_.scales().LessonScale, warningGiven_, display_,
                 [this] { services_.sounds.Play(WarningSoundName); });
}

// Each scale reaches its bar as soon as it is set, so a failure in the second leaves the first set.
void MainWindow::applyBarScales() {
    TBarScales scales = clockDisplay_.scales();
    const auto showScales = qScopeGuard([&] { clockDisplay_.setScales(scales); });
    SetBarScales(dayEditor_->daySheet(), scales);
}

TDaySheet MainWindow::DaySheet() const { return dayEditor_->daySheet(); }

void MainWindow::ShowDaySheet(const TDaySheet& sheet) { dayEditor_->showDaySheet(sheet); }

void MainWindow::ShowDayName(std::string_view dayName) { dayEditor_->showDayName(FromUtf8(dayName)); }

void MainWindow::ShowLessonText(std::string_view lessonText) {
    display_.LessonText = lessonText;
    clockDisplay_.show(display_);
}

void MainWindow::ShowInformation(std::string_view message) {
    services_.boxes.ShowInformation(FromUtf8(message));
}

} // namespace urokolad
