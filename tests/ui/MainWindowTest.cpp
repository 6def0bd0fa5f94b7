#include "ui/MainWindow.h"

#include "BuildInfo.h"
#include "FailingFileCalls.h"
#include "WindowFakes.h"
#include "app/Program.h"
#include "app/StartOptionsInbox.h"
#include "clock/TimeOfDay.h"
#include "fixtures/Days.h"
#include "schedule/DaySheetOperations.h"
#include "ui/SansSerifFace.h"
#include "ui/controls/PictureButton.h"
#include "ui/controls/ProgressBar.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>

namespace urokolad {
namespace {

using testing::ExampleDay;

// A complete schedule file: the example day on every weekday of every type; type 2 names its
// first lesson differently, so a switch of types shows.
QByteArray CompleteFile(const std::function<void(TScheduleTable&)>& change = {}) {
    TScheduleTable table{};
    for (int type = 1; type <= ScheduleTypeCount; ++type) {
        for (int weekday = FirstWeekday; weekday <= LastWeekday; ++weekday) {
            WriteDaySheet(table, type, weekday, ExampleDay());
        }
    }
    WriteSlot(table, 2, 2, NameSlot(1), "Класна година");
    if (change) {
        change(table);
    }
    return {reinterpret_cast<const char*>(&table), sizeof table};
}

// Types each character as a key press carrying it, as an X server sends it; QTest's own typing
// knows only Latin-1.
void TypeCharacters(QWidget* field, const QString& characters) {
    for (const char32_t codePoint : characters.toUcs4()) {
        if (codePoint < 0x80) {
            QTest::keyClick(field, static_cast<char>(codePoint));
            continue;
        }
        const QString character = QString::fromUcs4(&codePoint, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// The day editor's fields, row by row: start, end, name.
constexpr const char* EditorFields[7][3] = {{"edt1", "edt2", "edt11"},  {"edt10", "edt3", "edt12"},
                                            {"edt8", "edt4", "edt13"},  {"edt9", "edt5", "edt14"},
                                            {"edt6", "edt7", "edt15"},  {"edt16", "edt18", "edt20"},
                                            {"edt17", "edt19", "edt21"}};

const QString MissingMessage = QStringLiteral("Данні про розклад відсутні. Заповніть їх і збережіть!");

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    void WriteScheduleFile(const QByteArray& bytes) {
        QFile file(SchedulePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadScheduleFile() {
        QFile file(SchedulePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString SchedulePath() const { return fakes_->SchedulePath(); }
    // The table as the save button writes it.
    TScheduleTable SavedTable() {
        Click(Find<PictureButton>("img3"));
        TScheduleTable saved{};
        const QByteArray bytes = ReadScheduleFile();
        std::memcpy(&saved, bytes.constData(), std::min<std::size_t>(sizeof saved, bytes.size()));
        return saved;
    }

    void Open() { window_ = fakes_->OpenWindow(); }
    // Start options as the program's start posts them, to the window's inbox.
    void Post(const StartOptions& options, StartOptionsFrom from) {
        if (!inbox_) {
            inbox_ = std::make_unique<StartOptionsInbox>();
            inbox_->deliverTo(Window());
        }
        inbox_->post(options, from);
    }
    MainWindow& Window() { return *window_; }
    template <typename Control = QWidget> Control* Find(const QString& name) {
        return testing::Find<Control>(Window(), name);
    }
    Label* LabelNamed(const QString& name) { return Find<Label>(name); }
    ProgressBar* Bar(const QString& name) { return Find<ProgressBar>(name); }
    QAction* Action(const QString& name) { return Find<QAction>(name); }
    QTimer* Timer() { return Find<QTimer>(QStringLiteral("tmr1")); }
    void Tick() { testing::Tick(Window()); }
    QString Text(const char* field) { return Find<QLineEdit>(QString::fromLatin1(field))->text(); }
    QStringList RowTexts(int row) {
        const auto& fields = EditorFields[row - 1];
        return {Text(fields[0]), Text(fields[1]), Text(fields[2])};
    }
    void Click(PictureButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(36, 36)); }

    std::unique_ptr<testing::WindowFakes> fakes_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<StartOptionsInbox> inbox_;

private slots:
    void init() {
        fakes_ = std::make_unique<testing::WindowFakes>();
        fakes_->clock.timeOfDay = TimeOfDay(7, 0);
        fakes_->clock.weekday = 2;
    }
    void cleanup() {
        inbox_.reset();
        window_.reset();
    }

    void controlsStandInTheirPlaces_data();
    void controlsStandInTheirPlaces();
    void fontsAndColours_data();
    void fontsAndColours();
    void windowHasItsCaptionMenuAndOuterSize();
    void tabWalksTheFieldsRowByRowAndWraps();

    void keyFiltersPassRewriteOrDropCharacters_data();
    void keyFiltersPassRewriteOrDropCharacters();
    void backspaceDeletesInATimeField();

    void startUp_data();
    void startUp();
    void startUpOnAWeekendShowsMonday();
    void anUnreadableFileIsReportedAndNeverSavedOver();
    void startOptionsChooseTheTypeSilentlyThenSwitchTheClockOn();
    void theClockOnOptionAfterAMissingFileReportsItsFailingTickOnce();
    void handedOverOptionsRunAsTheirCommandsOnceTheOpenBoxHasClosed();
    void aHandedOverClockOnLeavesARunningClockAlone();

    void stepButtonsStoreTheShownDayAndShowTheNext();
    void aDoubleClickStepsOnce();
    void saveButtonWritesWhatTheUserSees();
    void copyButtonCopiesTheTimesToTheWeek();
    void scheduleTypeSwitchShowsTheTypeAndPlaysItsSound();
    void scheduleTypeSwitchWhileOnSetsTheScalesAndMayFail();
    void soundTestPlaysTheWarning();
    void switchingOnDoesNotRestartARunningClock();
    void theTicksKeepToTheWallClocksWholeSeconds();
    void switchingOffClearsTheLesson();
    void theComputerIsKeptAwakeWhileTheClockIsOn();

    void aScreenReaderReadsTheEditorRowByRow();
    void controlsHaveAccessibleNamesAndDescriptions_data();
    void controlsHaveAccessibleNamesAndDescriptions();
    void barsTellTheirMinutesToAScreenReader();
    void theProgramIconHasEverySize();

    void aTickShowsTheLessonAndSoundsTheWarning();
    void aTickThatChangesNothingRepaintsNothing();
    void aFailingTickShowsWhatItWroteBeforeTheFailure();
    void failingTicksNeverStackErrorBoxes();
    void aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange_data();
    void aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange();

    void theMenuBarUsesThePlatformsMenuFont();
    void aLongLessonNameRunsToTheWindowsEdge();
    void theToolkitSpeaksUkrainian();
};

void MainWindowTest::controlsStandInTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place"); // Width 0: the control follows its text.

    QTest::newRow("lesson label") << "lbllurok"
                                  << "Surface" << QRect(89, 24, 0, 36);
    QTest::newRow("clock indicator") << "panel2"
                                     << "Surface" << QRect(360, 8, 121, 89);
    QTest::newRow("day editor panel") << "Panel1"
                                      << "Surface" << QRect(96, 104, 393, 449);
    QTest::newRow("day bar") << "ProgressBar1"
                             << "Surface" << QRect(40, 104, 41, 497);
    QTest::newRow("lesson bar") << "ProgressBar2"
                                << "Surface" << QRect(504, 104, 41, 497);
    QTest::newRow("credit line") << "lbl1"
                                 << "Surface" << QRect(168, 584, 0, 20);
    QTest::newRow("feedback line") << "lbl2"
                                   << "Surface" << QRect(80, 616, 0, 20);
    QTest::newRow("minute label") << "lblchas"
                                  << "panel2" << QRect(24, 8, 0, 76);
    QTest::newRow("weekday label") << "lblDen"
                                   << "Panel1" << QRect(123, 8, 0, 24);
    QTest::newRow("previous weekday") << "img2"
                                      << "Panel1" << QRect(17, 368, 72, 73);
    QTest::newRow("next weekday") << "img1"
                                  << "Panel1" << QRect(113, 368, 72, 73);
    QTest::newRow("save") << "img3"
                          << "Panel1" << QRect(201, 368, 72, 73);
    QTest::newRow("copy times") << "img4"
                                << "Panel1" << QRect(289, 368, 72, 73);
    const int lefts[3] = {16, 104, 192};
    const int widths[3] = {81, 81, 185};
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QString name = QString::fromLatin1(EditorFields[row][column]);
            QTest::addRow("%s", EditorFields[row][column])
                << name << "Panel1" << QRect(lefts[column], 40 + 48 * row, widths[column], 35);
        }
    }
}

void MainWindowTest::controlsStandInTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    Open();

    QWidget* control = Find(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), place.topLeft());
    QCOMPARE(control->height(), place.height());
    if (place.width() > 0) {
        QCOMPARE(control->width(), place.width());
    }
}

void MainWindowTest::fontsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour");

    const QColor windowText = QPalette().color(QPalette::WindowText);
    QTest::newRow("field") << "edt7"
                           << "Courier New" << 24 << false << QPalette().color(QPalette::Text);
    QTest::newRow("lesson") << "lbllurok"
                            << "Times New Roman" << 32 << false << windowText;
    QTest::newRow("minute") << "lblchas"
                            << "Times New Roman" << 67 << true << QColor(0, 0, 128);
    QTest::newRow("weekday") << "lblDen" << SansSerifFamily() << 19 << false << QColor(255, 255, 255);
    QTest::newRow("credit") << "lbl1" << SansSerifFamily() << 16 << false << windowText;
    QTest::newRow("feedback") << "lbl2" << SansSerifFamily() << 16 << false << windowText;
}

void MainWindowTest::fontsAndColours() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);
    Open();

    QWidget* control = Find(name);
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    const auto role = qobject_cast<QLineEdit*>(control) ? QPalette::Text : QPalette::WindowText;
    QCOMPARE(control->palette().color(role), textColour);
}

void MainWindowTest::windowHasItsCaptionMenuAndOuterSize() {
    Open();

    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QCOMPARE(Window().pos(), QPoint(325, 7));
    QCOMPARE(Window().size(), QSize(601, 698)); // The offscreen platform draws no frame.
    QCOMPARE(Find("Panel1")->palette().color(QPalette::Window), QColor(0, 0, 128));
    QCOMPARE(Find("panel2")->palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(Timer()->isActive(), false);
    QCOMPARE(Timer()->interval(), 1000);
    QCOMPARE(Timer()->timerType(), Qt::PreciseTimer);

    QStringList menu;
    for (QMenu* entry : {Find<QMenu>("Hj1"), Find<QMenu>("N1")}) {
        QStringList items;
        for (QAction* item : entry->actions()) {
            items << item->objectName() + u'=' + item->text();
        }
        menu << entry->objectName() + u'=' + entry->title() + u'[' + items.join(u',') + u']';
    }
    QCOMPARE(menu,
             (QStringList{
                 QStringLiteral("Hj1=Робота[N2=Увімкнути,N3=Вимкнути,N4=Тест звуку]"),
                 QStringLiteral("N1=Розклад[N11=1 тип розкладу,N21=2 тип розкладу,N31=3 тип розкладу]")}));
    QCOMPARE(Find<QLabel>("lbl2")->text(), QStringLiteral("Побажання та пропозиції пишіть на ") +
                                               QString::fromUtf8(BuildInfo::ContactAddress));
}

void MainWindowTest::tabWalksTheFieldsRowByRowAndWraps() {
    Open();
    Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    QCOMPARE(QApplication::focusWidget(), Find("edt1"));

    QStringList walked;
    for (int step = 0; step < 21; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(
        walked.join(u' '),
        QStringLiteral("edt2 edt11 edt10 edt3 edt12 edt8 edt4 edt13 edt9 edt5 edt14 edt6 edt7 edt15 edt16 "
                       "edt18 edt20 edt17 edt19 edt21 edt1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edt21"));
}

void MainWindowTest::keyFiltersPassRewriteOrDropCharacters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("first start drops a full stop") << "edt1"
                                                   << "8.30"
                                                   << "830";
    QTest::newRow("first start drops a comma") << "edt1"
                                               << "8,30"
                                               << "830";
    QTest::newRow("first start takes colons") << "edt1"
                                              << "8::3"
                                              << "8::3";
    QTest::newRow("end turns a full stop into a colon") << "edt2"
                                                        << "8.30"
                                                        << "8:30";
    QTest::newRow("end turns a comma into a colon") << "edt2"
                                                    << "8,30"
                                                    << "8:30";
    QTest::newRow("digits without a shape") << "edt17"
                                            << "1234"
                                            << "1234";
    QTest::newRow("semicolon and slash dropped") << "edt10"
                                                 << "1;/2"
                                                 << "12";
    QTest::newRow("letters, blank and dash dropped") << "edt19"
                                                     << "9a m-5"
                                                     << "95";
    QTest::newRow("Cyrillic letters dropped") << "edt5"
                                              << "7год"
                                              << "7";
    QTest::newRow("characters outside Windows-1251 dropped") << "edt6"
                                                             << "7日"
                                                             << "7";
    QTest::newRow("name field takes every character") << "edt11"
                                                      << "Фізика 7-А, каб. 12"
                                                      << "Фізика 7-А, каб. 12";
    QTest::newRow("name field shows what will be saved") << "edt21"
                                                         << "Музика ♪"
                                                         << "Музика ?";
    QTest::newRow("name field after a character outside the BMP") << "edt20"
                                                                  << "Спів 🎵 хор"
                                                                  << "Спів ? хор";
}

void MainWindowTest::keyFiltersPassRewriteOrDropCharacters() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Open();

    TypeCharacters(Find(field), typed);

    QCOMPARE(Text(field.toLatin1().constData()), shown);
}

void MainWindowTest::backspaceDeletesInATimeField() {
    Open();
    auto* field = Find<QLineEdit>("edt2");
    QTest::keyClicks(field, QStringLiteral("8:455"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QStringLiteral("8:45"));
}

void MainWindowTest::startUp_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("information");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<int>("dayScale");
    QTest::addColumn<int>("lessonScale");

    const QStringList emptyRow{QString(), QString(), QString()};
    const QStringList exampleRow{QStringLiteral("8:00"), QStringLiteral("8:45"),
                                 QStringLiteral("Математика")};
    QTest::newRow("no file") << false << QByteArray() << QStringList{MissingMessage} << QStringList()
                             << emptyRow << 100 << 45;
    QTest::newRow("empty file") << true << QByteArray() << QStringList()
                                << QStringList{"'' is not a valid time"} << emptyRow << 100 << 45;
    QTest::newRow("complete file") << true << CompleteFile() << QStringList() << QStringList() << exampleRow
                                   << 380 << 45;
    QTest::newRow("day with an empty last end")
        << true << CompleteFile([](TScheduleTable& table) { WriteSlot(table, 1, 2, EndSlot(7), ""); })
        << QStringList() << QStringList{"'' is not a valid time"} << exampleRow << 100 << 45;
    QTest::newRow("day with a bad first end")
        << true << CompleteFile([](TScheduleTable& table) { WriteSlot(table, 1, 2, EndSlot(1), "8:4S"); })
        << QStringList() << QStringList{"'8:4S' is not a valid time"}
        << QStringList{"8:00", "8:4S", "Математика"} << 380 << 45;
}

void MainWindowTest::startUp() {
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, information);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, firstRow);
    QFETCH(int, dayScale);
    QFETCH(int, lessonScale);
    if (fileExists) {
        WriteScheduleFile(content);
    }

    Open();

    QCOMPARE(fakes_->boxes.information, information);
    QCOMPARE(fakes_->boxes.errors, errors);
    QCOMPARE(RowTexts(1), firstRow);
    QCOMPARE(Bar("ProgressBar1")->scale(), dayScale);
    QCOMPARE(Bar("ProgressBar2")->scale(), lessonScale);
    QCOMPARE(Bar("ProgressBar1")->minutes(), 0);
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Понеділок"));
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QCOMPARE(Timer()->isActive(), false);
    QVERIFY(fakes_->sounds.played.isEmpty());
}

void MainWindowTest::startUpOnAWeekendShowsMonday() {
    WriteScheduleFile(
        CompleteFile([](TScheduleTable& table) { WriteSlot(table, 1, 4, NameSlot(1), "Серединна"); }));
    fakes_->clock.weekday = 7;
    Open();
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Понеділок"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Математика")); // Monday's rows, not Wednesday's.

    window_.reset();
    fakes_->clock.weekday = 4;
    Open();
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Серерда"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Серединна"));
}

// A file that is there but cannot be read gives its error box in place of the missing-data box, and
// the save button then gives the same box instead of writing one typed day over a whole week.
void MainWindowTest::anUnreadableFileIsReportedAndNeverSavedOver() {
    const QByteArray week = CompleteFile();
    WriteScheduleFile(week);
    fakes_->files = testing::FailingFileCalls::DenyingAccess();

    Open();

    QCOMPARE(fakes_->boxes.errors, QStringList{QStringLiteral("File access denied")});
    QVERIFY(fakes_->boxes.information.isEmpty());
    QCOMPARE(RowTexts(1), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(Bar("ProgressBar1")->scale(), 100);
    QCOMPARE(Bar("ProgressBar2")->scale(), 45);

    TypeCharacters(Find("edt11"), QStringLiteral("Алгебра"));
    Click(Find<PictureButton>("img3"));

    QCOMPARE(fakes_->boxes.errors,
             (QStringList{QStringLiteral("File access denied"), QStringLiteral("File access denied")}));
    QVERIFY(fakes_->boxes.information.isEmpty());
    QCOMPARE(ReadScheduleFile(), week);
}

void MainWindowTest::startOptionsChooseTheTypeSilentlyThenSwitchTheClockOn() {
    WriteScheduleFile(CompleteFile());
    Open();

    Post({2, true}, StartOptionsFrom::CommandLine);

    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 2"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Класна година"));
    QVERIFY(Timer()->isActive());
    QVERIFY(fakes_->sounds.played.isEmpty());
    QVERIFY(fakes_->boxes.errors.isEmpty());
}

// Switched on by the command line over an empty editor, the clock fails at its ticks as it does
// when the user switches it on by hand: one box, not one a second.
void MainWindowTest::theClockOnOptionAfterAMissingFileReportsItsFailingTickOnce() {
    Open();
    QCOMPARE(fakes_->boxes.information, QStringList{MissingMessage});

    Post({{}, true}, StartOptionsFrom::CommandLine);
    Tick();
    Tick();

    QVERIFY(Timer()->isActive());
    QCOMPARE(fakes_->boxes.errors, QStringList{QStringLiteral("'' is not a valid time")});
}

// A later start's options: the type is chosen as from the menu, with its sound, and the clock goes
// on, but not while a box waits for its answer.
void MainWindowTest::handedOverOptionsRunAsTheirCommandsOnceTheOpenBoxHasClosed() {
    WriteScheduleFile(CompleteFile());
    Open();
    auto box = std::make_unique<QDialog>(&Window());
    box->setWindowModality(Qt::ApplicationModal);
    box->show();

    Post({3, true}, StartOptionsFrom::LaterStart);
    QCoreApplication::processEvents();
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QVERIFY(!Timer()->isActive());

    box.reset();
    QTRY_VERIFY(Timer()->isActive());
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 3"));
    QCOMPARE(fakes_->sounds.played, QStringList{QStringLiteral("newemail.wav")});
}

void MainWindowTest::aHandedOverClockOnLeavesARunningClockAlone() {
    WriteScheduleFile(CompleteFile());
    Open();
    Post({{}, true}, StartOptionsFrom::CommandLine);

    Post({{}, true}, StartOptionsFrom::LaterStart);
    Post({}, StartOptionsFrom::LaterStart);

    QCOMPARE(fakes_->sleep.keepAwakeCalls, 1);
    QVERIFY(fakes_->sounds.played.isEmpty());
}

void MainWindowTest::stepButtonsStoreTheShownDayAndShowTheNext() {
    WriteScheduleFile(
        CompleteFile([](TScheduleTable& table) { WriteSlot(table, 1, 3, NameSlot(1), "Алгебра"); }));
    Open();
    LabelNamed("lbllurok")->setCaption(QStringLiteral("Перерва"));
    Find<QLineEdit>("edt11")->setText(QStringLiteral("Геометрія"));

    Click(Find<PictureButton>("img1"));

    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Вівторок"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Алгебра"));
    QCOMPARE(LabelNamed("lbllurok")->text(), QString());
    QCOMPARE(ReadSlot(SavedTable(), 1, 2, NameSlot(1)), "Геометрія");

    Click(Find<PictureButton>("img2"));
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Понеділок"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Геометрія"));

    Click(Find<PictureButton>("img2")); // Monday has no previous day.
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Понеділок"));
}

void MainWindowTest::aDoubleClickStepsOnce() {
    WriteScheduleFile(CompleteFile());
    Open();

    // What a double click delivers: press, release, then the second press followed by the double
    // click event, and the last release.
    const QPointF centre(36, 36);
    for (const QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, centre, Find<PictureButton>("img1")->mapToGlobal(centre), Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(Find<PictureButton>("img1"), &event);
    }

    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Вівторок"));

    // A press outside the picture and a release over it is no click either.
    QTest::mousePress(Find("Panel1"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Find<PictureButton>("img1"), Qt::LeftButton, {}, QPoint(36, 36));
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Вівторок"));
}

void MainWindowTest::saveButtonWritesWhatTheUserSees() {
    const QByteArray original = CompleteFile();
    WriteScheduleFile(original);
    Open();

    Click(Find<PictureButton>("img3"));
    QCOMPARE(ReadScheduleFile(), original);
    QCOMPARE(fakes_->boxes.information, QStringList{QStringLiteral("Данні збережено у файл data.txt")});

    Find<QLineEdit>("edt12")->setText(QStringLiteral("Астрономія"));
    Click(Find<PictureButton>("img3"));
    TScheduleTable saved{};
    std::memcpy(&saved, ReadScheduleFile().constData(), sizeof saved);
    QCOMPARE(ReadSlot(saved, 1, 2, NameSlot(2)), "Астрономія");
}

void MainWindowTest::copyButtonCopiesTheTimesToTheWeek() {
    WriteScheduleFile(CompleteFile());
    Open();
    Find<QLineEdit>("edt1")->setText(QStringLiteral("8:30"));

    Click(Find<PictureButton>("img4"));

    QCOMPARE(fakes_->boxes.information,
             QStringList{QStringLiteral("Розклад дзвінків скопійовано по поточному дню")});
    const TScheduleTable saved = SavedTable();
    for (int weekday = FirstWeekday; weekday <= LastWeekday; ++weekday) {
        QCOMPARE(ReadSlot(saved, 1, weekday, StartSlot(1)), "8:30");
    }
}

void MainWindowTest::scheduleTypeSwitchShowsTheTypeAndPlaysItsSound() {
    WriteScheduleFile(CompleteFile());
    Open();
    QTest::keyClick(Find("edt11"), Qt::Key_End);
    TypeCharacters(Find("edt11"), QStringLiteral(" і фізика"));

    Action("N21")->trigger();
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 2"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Класна година"));
    QCOMPARE(fakes_->sounds.played, QStringList{QStringLiteral("newemail.wav")});

    Action("N11")->trigger(); // The day left kept its edit; the file did not change.
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Математика і фізика"));
    QCOMPARE(ReadScheduleFile(), CompleteFile());

    Action("N31")->trigger();
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 3"));
    QCOMPARE(fakes_->sounds.played.size(), 3);
}

void MainWindowTest::scheduleTypeSwitchWhileOnSetsTheScalesAndMayFail() {
    WriteScheduleFile(CompleteFile([](TScheduleTable& table) {
        WriteSlot(table, 2, 2, EndSlot(1), "8:40");
        WriteSlot(table, 3, 2, EndSlot(7), "");
    }));
    Open();
    Action("N21")->trigger(); // Off: the scales stay.
    QCOMPARE(Bar("ProgressBar2")->scale(), 45);

    Action("N2")->trigger();
    Action("N21")->trigger();
    QCOMPARE(Bar("ProgressBar2")->scale(), 40);

    Action("N31")->trigger();
    QCOMPARE(fakes_->boxes.errors, QStringList{QStringLiteral("'' is not a valid time")});
    QCOMPARE(RowTexts(7)[1], QString()); // Type 3's rows are shown.
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 2"));
    QCOMPARE(fakes_->sounds.played.size(), 2);
}

void MainWindowTest::soundTestPlaysTheWarning() {
    Open();
    Action("N4")->trigger();
    QCOMPARE(fakes_->sounds.played, QStringList{QStringLiteral("notify.wav")});
}

void MainWindowTest::switchingOnDoesNotRestartARunningClock() {
    Open();
    Action("N2")->trigger();
    QCOMPARE(Find("panel2")->palette().color(QPalette::Window), QColor(166, 202, 240));
    QTest::qWait(300);
    const int remaining = Timer()->remainingTime();

    Action("N2")->trigger();

    QVERIFY2(Timer()->remainingTime() <= remaining, "the period started again");
}

// The timer's period, as the tick before it set it: the first tick at the next whole second, and
// again on the whole seconds when a tick came early or late.
void MainWindowTest::theTicksKeepToTheWallClocksWholeSeconds() {
    WriteScheduleFile(CompleteFile());
    fakes_->clock.timeOfDay = TimeOfDay(8, 34, 59, 300);
    Open();
    Action("N2")->trigger();
    QCOMPARE(Timer()->interval(), 705);

    fakes_->clock.timeOfDay = TimeOfDay(8, 34, 59, 990); // Early: still the second switched on in.
    Tick();
    QCOMPARE(Timer()->interval(), 15);
    QCOMPARE(LabelNamed("lbllurok")->text(), QString());

    fakes_->clock.timeOfDay = TimeOfDay(8, 35, 0, 5);
    Tick();
    QCOMPARE(Timer()->interval(), 1000);
    QCOMPARE(fakes_->sounds.played, QStringList{QStringLiteral("notify.wav")});

    fakes_->clock.timeOfDay = TimeOfDay(8, 35, 1, 60); // Late.
    Tick();
    QCOMPARE(Timer()->interval(), 945);
    QCOMPARE(LabelNamed("lblchas")->text(), QStringLiteral("36"));

    Action("N3")->trigger();
    Tick(); // One left queued when the clock went off, late again.
    QCOMPARE(Timer()->isActive(), false);
}

void MainWindowTest::switchingOffClearsTheLesson() {
    WriteScheduleFile(CompleteFile());
    fakes_->clock.timeOfDay = TimeOfDay(8, 20);
    Open();
    Action("N2")->trigger();
    Tick();

    Action("N3")->trigger();

    QCOMPARE(Timer()->isActive(), false);
    QCOMPARE(LabelNamed("lbllurok")->text(), QString());
    QCOMPARE(LabelNamed("lblchas")->text(), QString());
    QCOMPARE(Bar("ProgressBar2")->minutes(), 0);
    QCOMPARE(Bar("ProgressBar1")->minutes(), 20);
    QCOMPARE(Find("panel2")->palette().color(QPalette::Window), QColor(0, 0, 255));
}

void MainWindowTest::theComputerIsKeptAwakeWhileTheClockIsOn() {
    Open();
    QVERIFY(!fakes_->sleep.awake);

    Action("N2")->trigger();
    QVERIFY(fakes_->sleep.awake);
    Action("N3")->trigger();
    QVERIFY(!fakes_->sleep.awake);

    Post({{}, true}, StartOptionsFrom::CommandLine);
    QVERIFY(fakes_->sleep.awake);
    QCOMPARE(fakes_->sleep.keepAwakeCalls, 2);
}

QAccessibleInterface* Accessible(QObject* control) { return QAccessible::queryAccessibleInterface(control); }

// The names in the order the Tab key walks the fields, as a screen reader on AT-SPI reads them.
void MainWindowTest::aScreenReaderReadsTheEditorRowByRow() {
    Open();
    Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));

    QStringList read{Accessible(QApplication::focusWidget())->text(QAccessible::Name)};
    for (int step = 1; step < 21; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        read << Accessible(QApplication::focusWidget())->text(QAccessible::Name);
    }

    QStringList expected;
    for (int row = 1; row <= 7; ++row) {
        for (const QString& part :
             {QStringLiteral("початок"), QStringLiteral("кінець"), QStringLiteral("назва")}) {
            expected << QStringLiteral("Урок %1, %2").arg(row).arg(part);
        }
    }
    QCOMPARE(read, expected);
}

void MainWindowTest::controlsHaveAccessibleNamesAndDescriptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString timeHint = QStringLiteral("Час: години та хвилини, наприклад 8:45");
    const QString pictureHint = QStringLiteral("Кнопка-малюнок, натискається мишею");
    QTest::newRow("row 1 start") << "edt1"
                                 << "Урок 1, початок" << timeHint;
    QTest::newRow("row 4 end") << "edt5"
                               << "Урок 4, кінець" << timeHint;
    QTest::newRow("row 7 name") << "edt21"
                                << "Урок 7, назва" << QString();
    QTest::newRow("previous day") << "img2"
                                  << "На початок тижня" << pictureHint;
    QTest::newRow("next day") << "img1"
                              << "На кінець тижня" << pictureHint;
    QTest::newRow("save") << "img3"
                          << "Зберегти данні" << pictureHint;
    QTest::newRow("copy times") << "img4"
                                << "Скопіювати час" << pictureHint;
    QTest::newRow("day bar") << "ProgressBar1"
                             << "Хвилини дня" << QString();
    QTest::newRow("lesson bar") << "ProgressBar2"
                                << "Хвилини уроку" << QString();
    QTest::newRow("weekday") << "lblDen"
                             << "Понеділок"
                             << "День тижня в редакторі";
    QTest::newRow("lesson minute") << "lblchas" << QString() << "Хвилина уроку";
}

void MainWindowTest::controlsHaveAccessibleNamesAndDescriptions() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Open();

    QAccessibleInterface* accessible = Accessible(Find(control));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void MainWindowTest::barsTellTheirMinutesToAScreenReader() {
    WriteScheduleFile(CompleteFile());
    fakes_->clock.timeOfDay = TimeOfDay(8, 35);
    Open();
    Tick();

    QAccessibleInterface* lessonBar = Accessible(Bar("ProgressBar2"));
    QCOMPARE(lessonBar->role(), QAccessible::ProgressBar);
    QCOMPARE(lessonBar->valueInterface()->currentValue().toInt(), 35);
    QCOMPARE(lessonBar->valueInterface()->maximumValue().toInt(), 45);
    QCOMPARE(lessonBar->text(QAccessible::Value), QStringLiteral("35"));
    QCOMPARE(Accessible(Bar("ProgressBar1"))->valueInterface()->maximumValue().toInt(), 380);
}

void MainWindowTest::theProgramIconHasEverySize() {
    QCOMPARE(ProgramIcon().availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}, {256, 256}}));
}

void MainWindowTest::aTickShowsTheLessonAndSoundsTheWarning() {
    WriteScheduleFile(CompleteFile());
    fakes_->clock.timeOfDay = TimeOfDay(8, 35);
    Open();
    Action("N2")->trigger();

    QTRY_COMPARE_WITH_TIMEOUT(LabelNamed("lbllurok")->text(), QStringLiteral("Математика"), 3000);

    QCOMPARE(LabelNamed("lblchas")->text(), QStringLiteral("36"));
    QCOMPARE(Bar("ProgressBar1")->minutes(), 35);
    QCOMPARE(Bar("ProgressBar2")->minutes(), 35);
    QCOMPARE(fakes_->sounds.played, QStringList{QStringLiteral("notify.wav")});
    Tick(); // Given: the same minute sounds no second warning.
    QCOMPARE(fakes_->sounds.played.size(), 1);

    fakes_->clock.timeOfDay = TimeOfDay(8, 50);
    Tick();
    QCOMPARE(LabelNamed("lbllurok")->text(), QStringLiteral("Перерва"));
    QCOMPARE(LabelNamed("lblchas")->text(), QString());
    fakes_->clock.timeOfDay = TimeOfDay(9, 30); // Armed by the break: the second lesson's warning.
    Tick();
    QCOMPARE(fakes_->sounds.played.size(), 2);
}

// Counts the paints of the clock's controls.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

void MainWindowTest::aTickThatChangesNothingRepaintsNothing() {
    WriteScheduleFile(CompleteFile());
    fakes_->clock.timeOfDay = TimeOfDay(8, 20, 1);
    Open();
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    Tick();
    QTest::qWait(50);
    PaintCounter counter;
    for (QWidget* control :
         {static_cast<QWidget*>(LabelNamed("lbllurok")), static_cast<QWidget*>(LabelNamed("lblchas")),
          static_cast<QWidget*>(Bar("ProgressBar1")), static_cast<QWidget*>(Bar("ProgressBar2"))}) {
        control->installEventFilter(&counter);
    }

    fakes_->clock.timeOfDay = TimeOfDay(8, 20, 2);
    Tick();
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);

    fakes_->clock.timeOfDay = TimeOfDay(8, 21, 1);
    Tick();
    QTRY_VERIFY(counter.paints > 0);
}

void MainWindowTest::aFailingTickShowsWhatItWroteBeforeTheFailure() {
    WriteScheduleFile(CompleteFile([](TScheduleTable& table) { WriteSlot(table, 1, 2, StartSlot(6), ""); }));
    fakes_->clock.timeOfDay = TimeOfDay(9, 0);
    Open();
    Action("N2")->trigger();

    QTRY_COMPARE_WITH_TIMEOUT(fakes_->boxes.errors.size(), 1, 3000);

    QCOMPARE(fakes_->boxes.errors.first(), QStringLiteral("'' is not a valid time"));
    QCOMPARE(LabelNamed("lbllurok")->text(), QStringLiteral("Українська мова"));
    QCOMPARE(Bar("ProgressBar1")->minutes(), 60);
    QVERIFY(Timer()->isActive());
}

void MainWindowTest::failingTicksNeverStackErrorBoxes() {
    Open(); // No file: an empty editor, so every tick fails.
    Action("N2")->trigger();
    fakes_->boxes.whileErrorBoxOpen = [] { QTest::qWait(100); };
    const testing::TickStorm storm(Window()); // Many failing ticks while the box is open.

    QTRY_VERIFY_WITH_TIMEOUT(fakes_->clock.readings > 200, 5000);

    QCOMPARE(fakes_->boxes.mostOpenErrorBoxes, 1);
    QCOMPARE(fakes_->boxes.errors, QStringList{QStringLiteral("'' is not a valid time")});
    QVERIFY(Timer()->isActive());
    QCOMPARE(Find("panel2")->palette().color(QPalette::Window), QColor(166, 202, 240));
}

void MainWindowTest::aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("nextMessage");

    const QString same = QStringLiteral("'' is not a valid time");
    QTest::newRow("an edit of a lesson name") << "edit" << same;
    QTest::newRow("a successful tick") << "successful tick" << same;
    QTest::newRow("the clock switched on again") << "switch on" << same;
    QTest::newRow("a step to another day") << "next day" << same;
    QTest::newRow("another schedule type") << "schedule type" << same;
    QTest::newRow("another failure") << "other failure" << QStringLiteral("'9:6x' is not a valid time");
}

// Row 6 has no start on any day, so every tick inside the day's span fails on it.
void MainWindowTest::aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange() {
    QFETCH(QString, change);
    QFETCH(QString, nextMessage);
    WriteScheduleFile(CompleteFile([](TScheduleTable& table) {
        for (int type = 1; type <= ScheduleTypeCount; ++type) {
            for (int weekday = FirstWeekday; weekday <= LastWeekday; ++weekday) {
                WriteSlot(table, type, weekday, StartSlot(6), "");
            }
        }
    }));
    fakes_->clock.timeOfDay = TimeOfDay(9, 0);
    Open();
    Action("N2")->trigger();
    const testing::TickStorm storm(Window());

    QTRY_VERIFY_WITH_TIMEOUT(fakes_->clock.readings > 100, 5000);
    QCOMPARE(fakes_->boxes.errors, QStringList{QStringLiteral("'' is not a valid time")});

    const std::map<QString, std::function<void()>> changes{
        {"edit", [&] { TypeCharacters(Find("edt12"), QStringLiteral("!")); }},
        {"successful tick",
         [&] {
             fakes_->clock.timeOfDay = TimeOfDay(7, 0); // Before the day: a tick with no effect.
             const int readingsBefore = fakes_->clock.readings;
             QTRY_VERIFY(fakes_->clock.readings > readingsBefore + 1);
             fakes_->clock.timeOfDay = TimeOfDay(9, 0);
         }},
        {"switch on", [&] { Action("N2")->trigger(); }},
        {"next day", [&] { Click(Find<PictureButton>("img1")); }},
        {"schedule type", [&] { Action("N21")->trigger(); }},
        {"other failure", [&] { Find<QLineEdit>("edt16")->setText(QStringLiteral("9:6x")); }},
    };
    changes.at(change)();

    QTRY_COMPARE_WITH_TIMEOUT(fakes_->boxes.errors.size(), 2, 5000);
    QCOMPARE(fakes_->boxes.errors.last(), nextMessage);
    QVERIFY(Timer()->isActive());
}

void MainWindowTest::theMenuBarUsesThePlatformsMenuFont() {
    Open();
    QCOMPARE(Find<QMenuBar>("mm1")->font(), Find<QMenu>("Hj1")->font());
    QVERIFY(Find<QMenuBar>("mm1")->font() != Window().font());
}

void MainWindowTest::aLongLessonNameRunsToTheWindowsEdge() {
    Open();
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    LabelNamed("lbllurok")->setCaption(QString(60, u'Ш'));

    const QRect shown = LabelNamed("lbllurok")->visibleRegion().boundingRect();
    const QPoint rightEdge = LabelNamed("lbllurok")->mapTo(&Window(), shown.topRight());
    QCOMPARE(rightEdge.x(), Window().width() - 1);

    Window().resize(400, 400); // Smaller than the controls: scroll bars, and nothing moves.
    QVERIFY(Find<QScrollArea>("ClientArea")->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(Bar("ProgressBar2")->pos(), QPoint(504, 104));
}

void MainWindowTest::theToolkitSpeaksUkrainian() {
    QTranslator translator;
    QVERIFY2(LoadToolkitTranslation(translator), "Qt's Ukrainian translation is not installed");
    QCoreApplication::installTranslator(&translator);
    Open();
    auto* field = Find<QLineEdit>("edt11");

    std::unique_ptr<QMenu> contextMenu(field->createStandardContextMenu());
    QStringList items;
    for (const QAction* item : contextMenu->actions()) {
        if (!item->isSeparator()) {
            items << item->text().section(u'\t', 0, 0);
        }
    }
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(items.size(), 7);
    QVERIFY2(!items.contains(QStringLiteral("&Undo")) && !items.contains(QStringLiteral("Select All")),
             qPrintable(items.join(u',')));
    QVERIFY2(items.join(QString()).contains(QStringLiteral("Вставити")), qPrintable(items.join(u',')));
}

} // namespace urokolad

QTEST_MAIN(urokolad::MainWindowTest)
#include "MainWindowTest.moc"
