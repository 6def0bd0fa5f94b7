// The main window: its controls in the places, fonts and colours of the classic form, and its
// handlers, each a thin call into the schedule store or the lesson clock.
#include "MainWindow.h"

#include "CaretBlink.h"
#include "KeyFilters.h"
#include "clock/TimeOfDay.h"
#include "schedule/DaySheetOperations.h"

#include <QApplication>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShowEvent>
#include <QWindow>

namespace urokolad {
namespace {

const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);
const QColor SkyBlue(166, 202, 240);
const QColor White(255, 255, 255);
const QColor Green(0, 128, 0);

constexpr QPoint WindowPlace(325, 7);
constexpr QSize WindowOuterSize(601, 698); // Frame, caption bar and menu bar included.

constexpr std::string_view WarningSoundName = "notify.wav";
constexpr std::string_view ScheduleTypeSoundName = "newemail.wav";

// Every text of the program is Windows-1251, which the faces hold whole, so no font is merged in
// for missing characters; that also spares start-up the search for fallback fonts.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont WindowFont() { return PixelFont(QStringLiteral("MS Sans Serif"), 11); }
QFont FieldFont() { return PixelFont(QStringLiteral("Courier New"), 24); }
QFont LessonFont() { return PixelFont(QStringLiteral("Times New Roman"), 32); }
QFont MinuteFont() { return PixelFont(QStringLiteral("Times New Roman"), 67, true); }
QFont WeekdayFont() { return PixelFont(QStringLiteral("MS Sans Serif"), 19); }
QFont FooterFont() { return PixelFont(QStringLiteral("MS Sans Serif"), 16); }

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A panel shows no caption and has a raised bevel one pixel wide.
QFrame* CreatePanel(QWidget* parent, const QString& name, QRect place, const QColor& colour) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetBackground(panel, colour);
    return panel;
}

TLabel* CreateLabel(QWidget* parent, const QString& name, QRect placeWithHeight, const QFont& font) {
    auto* label = new TLabel(parent, placeWithHeight);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

QString Caption(int scheduleType) { return QStringLiteral("Уроколад, %1").arg(scheduleType); }

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(TWindowServices services) : services_(std::move(services)), failures_(services_.Boxes) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption(1));
    setFont(WindowFont());
    move(WindowPlace);
    resize(WindowOuterSize);

    CreateMenu();
    QWidget* surface = CreateSurface();
    CreateClockDisplay(surface);
    CreateDayEditor(surface);
    CreatePictureButtons();
    CreateFooter(surface);
    const QRect controls = surface->childrenRect();
    surface->setMinimumSize(controls.right() + 1, controls.bottom() + 1);

    tmr1 = new QTimer(this);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setInterval(1000);
    tmr1->setTimerType(Qt::PreciseTimer); // A coarse timer may fire up to 5% early or late.

    Connect();
    new CaretBlinkTimeout(this);
    edt1->setFocus();
    failures_.Run([this] { FormCreate(); });
}

void TForm1::CreateMenu() {
    mm1 = menuBar();
    mm1->setObjectName(QStringLiteral("mm1"));
    const auto addItem = [](QMenu* menu, const QString& name, const QString& text) {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        return item;
    };
    Hj1 = mm1->addMenu(QStringLiteral("Робота"));
    Hj1->setObjectName(QStringLiteral("Hj1"));
    N2 = addItem(Hj1, QStringLiteral("N2"), QStringLiteral("Увімкнути"));
    N3 = addItem(Hj1, QStringLiteral("N3"), QStringLiteral("Вимкнути"));
    N4 = addItem(Hj1, QStringLiteral("N4"), QStringLiteral("Тест звуку"));
    N1 = mm1->addMenu(QStringLiteral("Розклад"));
    N1->setObjectName(QStringLiteral("N1"));
    N11 = addItem(N1, QStringLiteral("N11"), QStringLiteral("1 тип розкладу"));
    N21 = addItem(N1, QStringLiteral("N21"), QStringLiteral("2 тип розкладу"));
    N31 = addItem(N1, QStringLiteral("N31"), QStringLiteral("3 тип розкладу"));
    // The bar would take the window's font, which no control shows; it takes the platform's menu
    // font, as its drop-down menus do.
    QFont menuFont = QApplication::font(Hj1);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    mm1->setFont(menuFont);
}

// The client area: a surface in a scroll area, at least as large as its controls, so that no
// control moves with the window and scroll bars appear when the window is smaller than the
// controls. It fills the window otherwise, so that a long lesson name runs on to the window's edge.
QWidget* TForm1::CreateSurface() {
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

void TForm1::CreateClockDisplay(QWidget* surface) {
    lbllurok = CreateLabel(surface, QStringLiteral("lbllurok"), QRect(89, 24, 0, 36), LessonFont());
    lbllurok->setAccessibleDescription(QStringLiteral("Урок, що йде"));

    // Over the lesson label, so that a long lesson name runs under it.
    panel2 = CreatePanel(surface, QStringLiteral("panel2"), QRect(360, 8, 121, 89), Blue);
    lblchas = CreateLabel(panel2, QStringLiteral("lblchas"), QRect(24, 8, 0, 76), MinuteFont());
    lblchas->setAccessibleDescription(QStringLiteral("Хвилина уроку"));
    SetTextColour(lblchas, Navy);

    ProgressBar1 = new TProgressBar(surface, 100);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(40, 104, 41, 497);
    ProgressBar1->setAccessibleName(QStringLiteral("Хвилини дня"));
    ProgressBar2 = new TProgressBar(surface, 45);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setGeometry(504, 104, 41, 497);
    ProgressBar2->setAccessibleName(QStringLiteral("Хвилини уроку"));
}

void TForm1::CreateDayEditor(QWidget* surface) {
    Panel1 = CreatePanel(surface, QStringLiteral("Panel1"), QRect(96, 104, 393, 449), Navy);
    lblDen = CreateLabel(Panel1, QStringLiteral("lblDen"), QRect(123, 8, 0, 24), WeekdayFont());
    lblDen->setAccessibleDescription(QStringLiteral("День тижня в редакторі"));
    SetTextColour(lblDen, White);
    lblDen->SetCaption(FromUtf8(DayNames[FirstWeekday]));

    enum class Column { Start, End, Name };
    const auto createField = [this](const char* name, Column column, int row) {
        constexpr int Left[] = {16, 104, 192};
        constexpr int Width[] = {81, 81, 185};
        const auto index = static_cast<std::size_t>(column);
        auto* field = new TEdit(Panel1);
        field->setObjectName(QString::fromLatin1(name));
        field->setGeometry(Left[index], 40 + 48 * (row - 1), Width[index], 35);
        field->setFont(FieldFont());
        // Read by a screen reader row by row, as the keyboard walks the editor.
        constexpr const char* Role[] = {"початок", "кінець", "назва"};
        field->setAccessibleName(QStringLiteral("Урок %1, %2").arg(row).arg(QString::fromUtf8(Role[index])));
        if (column == Column::Name) {
            field->KeepToWindows1251();
        } else {
            field->setAccessibleDescription(QStringLiteral("Час: години та хвилини, наприклад 8:45"));
        }
        return field;
    };
    // Created row by row, start, end, name: that is the keyboard order.
    edt1 = createField("edt1", Column::Start, 1);
    edt2 = createField("edt2", Column::End, 1);
    edt11 = createField("edt11", Column::Name, 1);
    edt10 = createField("edt10", Column::Start, 2);
    edt3 = createField("edt3", Column::End, 2);
    edt12 = createField("edt12", Column::Name, 2);
    edt8 = createField("edt8", Column::Start, 3);
    edt4 = createField("edt4", Column::End, 3);
    edt13 = createField("edt13", Column::Name, 3);
    edt9 = createField("edt9", Column::Start, 4);
    edt5 = createField("edt5", Column::End, 4);
    edt14 = createField("edt14", Column::Name, 4);
    edt6 = createField("edt6", Column::Start, 5);
    edt7 = createField("edt7", Column::End, 5);
    edt15 = createField("edt15", Column::Name, 5);
    edt16 = createField("edt16", Column::Start, 6);
    edt18 = createField("edt18", Column::End, 6);
    edt20 = createField("edt20", Column::Name, 6);
    edt17 = createField("edt17", Column::Start, 7);
    edt19 = createField("edt19", Column::End, 7);
    edt21 = createField("edt21", Column::Name, 7);
    editorRows_ = {{
        {edt1, edt2, edt11},
        {edt10, edt3, edt12},
        {edt8, edt4, edt13},
        {edt9, edt5, edt14},
        {edt6, edt7, edt15},
        {edt16, edt18, edt20},
        {edt17, edt19, edt21},
    }};
}

void TForm1::CreatePictureButtons() {
    img2 = new TPictureButton(Panel1, QRect(17, 368, 72, 73), QStringLiteral(":/pictures/previous.jpg"),
                              QStringLiteral("На початок тижня"));
    img1 = new TPictureButton(Panel1, QRect(113, 368, 72, 73), QStringLiteral(":/pictures/next.jpg"),
                              QStringLiteral("На кінець тижня"));
    img3 = new TPictureButton(Panel1, QRect(201, 368, 72, 73), QStringLiteral(":/pictures/save.jpg"),
                              QStringLiteral("Зберегти данні"));
    img4 = new TPictureButton(Panel1, QRect(289, 368, 72, 73), QStringLiteral(":/pictures/copy.jpg"),
                              QStringLiteral("Скопіювати час"));
    img1->setObjectName(QStringLiteral("img1"));
    img2->setObjectName(QStringLiteral("img2"));
    img3->setObjectName(QStringLiteral("img3"));
    img4->setObjectName(QStringLiteral("img4"));
}

void TForm1::CreateFooter(QWidget* surface) {
    lbl1 = CreateLabel(surface, QStringLiteral("lbl1"), QRect(168, 584, 0, 20), FooterFont());
    lbl1->SetCaption(QStringLiteral("Розробка: команда програми «Уроколад»"));
    lbl2 = CreateLabel(surface, QStringLiteral("lbl2"), QRect(80, 616, 0, 20), FooterFont());
    lbl2->SetCaption(QStringLiteral("Побажання та пропозиції пишіть на ") +
                     QStringLiteral(UROKOLAD_CONTACT_ADDRESS));
}

void TForm1::Connect() {
    img1->SetClickHandler(Guarded(&TForm1::img1Click));
    img2->SetClickHandler(Guarded(&TForm1::img2Click));
    img3->SetClickHandler(Guarded(&TForm1::img3Click));
    img4->SetClickHandler(Guarded(&TForm1::img4Click));
    // Queued, so that the tick runs outside the timer's own event: Qt does not fire a timer again
    // while its event is being handled, and the clock must go on ticking behind an error box that a
    // failing tick opened.
    connect(
        tmr1, &QTimer::timeout, this, [this] { failures_.RunTick([this] { tmr1Timer(); }); },
        Qt::QueuedConnection);
    connect(N2, &QAction::triggered, this, Guarded(&TForm1::N2Click));
    connect(N3, &QAction::triggered, this, Guarded(&TForm1::N3Click));
    connect(N4, &QAction::triggered, this, Guarded(&TForm1::N4Click));
    connect(N11, &QAction::triggered, this, Guarded(&TForm1::N11Click));
    connect(N21, &QAction::triggered, this, Guarded(&TForm1::N21Click));
    connect(N31, &QAction::triggered, this, Guarded(&TForm1::N31Click));

    // A lasting tick failure shows its box again once the user has changed the day.
    for (const EditorRow& row : editorRows_) {
        for (TEdit* field : {row.Start, row.End, row.Name}) {
            connect(field, &QLineEdit::textEdited, this, [this] { failures_.ForgetLastTickFailure(); });
        }
    }

    edt1->SetKeyPressHook(Guarded(&TForm1::edt1KeyPress));
    edt2->SetKeyPressHook(Guarded(&TForm1::edt2KeyPress));
    edt3->SetKeyPressHook(Guarded(&TForm1::edt3KeyPress));
    edt4->SetKeyPressHook(Guarded(&TForm1::edt4KeyPress));
    edt5->SetKeyPressHook(Guarded(&TForm1::edt5KeyPress));
    edt6->SetKeyPressHook(Guarded(&TForm1::edt6KeyPress));
    edt7->SetKeyPressHook(Guarded(&TForm1::edt7KeyPress));
    edt8->SetKeyPressHook(Guarded(&TForm1::edt8KeyPress));
    edt9->SetKeyPressHook(Guarded(&TForm1::edt9KeyPress));
    edt10->SetKeyPressHook(Guarded(&TForm1::edt10KeyPress));
    edt16->SetKeyPressHook(Guarded(&TForm1::edt16KeyPress));
    edt17->SetKeyPressHook(Guarded(&TForm1::edt17KeyPress));
    edt18->SetKeyPressHook(Guarded(&TForm1::edt18KeyPress));
    edt19->SetKeyPressHook(Guarded(&TForm1::edt19KeyPress));
}

// The outer size includes the frame that the window manager draws. That frame is known only once
// the manager has framed the window, which may come after the window first shows, so the size is
// fitted again whenever the frame changes; a size that the user gives the window stays.
void TForm1::FitOuterSizeToFrame() {
    const QWindow* platformWindow = windowHandle();
    if (platformWindow == nullptr || platformWindow->frameMargins() == fittedFrame_ ||
        windowState() != Qt::WindowNoState) {
        return;
    }
    fittedFrame_ = platformWindow->frameMargins();
    resize(WindowOuterSize.shrunkBy(fittedFrame_));
    move(WindowPlace);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitOuterSizeToFrame();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitOuterSizeToFrame();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitOuterSizeToFrame();
}

void TForm1::FormCreate() {
    ProgressBar1->SetBarColour(Green);
    ProgressBar2->SetBarColour(Blue);
    PickStartDay(selection_, *this, services_.Clock.Weekday());
    selection_.ScheduleType = 1;
    warningGiven_ = WarningArmed;
    if (!LoadScheduleFile(table_, *this, services_.ScheduleFilePath)) {
        return;
    }
    LoadDaySheet(table_, selection_, *this);
    ApplyBarScales();
}

void TForm1::img1Click() {
    failures_.ForgetLastTickFailure();
    NextDay(table_, selection_, *this);
}

void TForm1::img2Click() {
    failures_.ForgetLastTickFailure();
    PreviousDay(table_, selection_, *this);
}

void TForm1::img3Click() { SaveScheduleWithShownDay(table_, selection_, *this, services_.ScheduleFilePath); }

void TForm1::img4Click() { CopyTimesToWeek(table_, selection_, *this); }

void TForm1::edt1KeyPress(unsigned char& key) { key = FirstStartKeyRule(key); }
void TForm1::edt2KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt10KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt3KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt4KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt8KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt9KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt5KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt6KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt7KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt16KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt18KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt17KeyPress(unsigned char& key) { key = TimeKeyRule(key); }
void TForm1::edt19KeyPress(unsigned char& key) { key = TimeKeyRule(key); }

// Whatever the tick wrote before a failure is shown too.
void TForm1::tmr1Timer() {
    const auto showWritten = qScopeGuard([this] { ShowClockDisplay(); });
    EvaluateTick(DaySheet(), services_.Clock.TimeOfDay(), ProgressBar2->Maximum(), warningGiven_, display_,
                 [this] { services_.Sounds.Play(WarningSoundName); });
}

void TForm1::N11Click() { SwitchScheduleType(1); }
void TForm1::N21Click() { SwitchScheduleType(2); }
void TForm1::N31Click() { SwitchScheduleType(3); }

// Enabling a running timer must not restart its period, as QTimer::start would.
void TForm1::N2Click() {
    failures_.ForgetLastTickFailure();
    if (!tmr1->isActive()) {
        tmr1->start();
    }
    SetIndicator(SkyBlue);
}

void TForm1::N3Click() {
    tmr1->stop();
    ClearLessonDisplay(display_);
    ShowClockDisplay();
    SetIndicator(Blue);
}

void TForm1::N4Click() { services_.Sounds.Play(WarningSoundName); }

void TForm1::SwitchScheduleType(int scheduleType) {
    failures_.ForgetLastTickFailure();
    SelectScheduleType(table_, selection_, *this, scheduleType);
    if (tmr1->isActive()) {
        ApplyBarScales();
    }
    setWindowTitle(Caption(scheduleType));
    services_.Sounds.Play(ScheduleTypeSoundName);
}

// Each scale reaches its bar as soon as it is set, so a failure in the second leaves the first set.
void TForm1::ApplyBarScales() {
    TBarScales scales{ProgressBar1->Maximum(), ProgressBar2->Maximum()};
    const auto applyScales = qScopeGuard([&] {
        ProgressBar1->SetMaximum(scales.DayScale);
        ProgressBar2->SetMaximum(scales.LessonScale);
    });
    SetBarScales(DaySheet(), scales);
}

// Writes only what changed, so a tick that changes no shown value repaints nothing.
void TForm1::ShowClockDisplay() {
    ProgressBar1->SetPosition(display_.DayBar);
    lbllurok->SetCaption(QString::fromStdString(display_.LessonText));
    ProgressBar2->SetPosition(display_.LessonBar);
    lblchas->SetCaption(QString::fromStdString(display_.MinuteText));
}

void TForm1::SetIndicator(const QColor& colour) { SetBackground(panel2, colour); }

TDaySheet TForm1::DaySheet() const {
    TDaySheet sheet;
    for (std::size_t row = 0; row < editorRows_.size(); ++row) {
        sheet.Rows[row] = {editorRows_[row].Start->text().toStdString(),
                           editorRows_[row].End->text().toStdString(),
                           editorRows_[row].Name->text().toStdString()};
    }
    return sheet;
}

void TForm1::ShowDaySheet(const TDaySheet& sheet) {
    // A text wider than its field shows from its first character, the caret in front.
    const auto show = [](TEdit* field, const std::string& text) {
        field->setText(QString::fromStdString(text));
        field->setCursorPosition(0);
    };
    for (std::size_t row = 0; row < editorRows_.size(); ++row) {
        show(editorRows_[row].Start, sheet.Rows[row].StartText);
        show(editorRows_[row].End, sheet.Rows[row].EndText);
        show(editorRows_[row].Name, sheet.Rows[row].NameText);
    }
}

void TForm1::ShowDayName(std::string_view dayName) { lblDen->SetCaption(FromUtf8(dayName)); }

void TForm1::ShowLessonText(std::string_view lessonText) {
    display_.LessonText = lessonText;
    ShowClockDisplay();
}

void TForm1::ShowInformation(std::string_view message) { services_.Boxes.ShowInformation(FromUtf8(message)); }

} // namespace urokolad
