// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it is composed and as its commands run: where each control stands and how it looks,
// the caption, the menu and the size, the Tab key's walk, the start-up, the step, save and copy
// buttons, the switch of schedule types, the sound test, the clock as the window shows it, and a
// schedule file that another computer saves.
#include "ui/MainWindow.h"

#include "BuildInfo.h"
#include "FailingFileCalls.h"
#include "app/Program.h"
#include "clock/TimeOfDay.h"
#include "fixtures/WindowFixture.h"
#include "schedule/DaySheetOperations.h"
#include "ui/SansSerifFace.h"
#include "ui/controls/PictureButton.h"
#include "ui/controls/ProgressBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace urokolad {

using testing::CompleteFile;
using testing::EditorFields;
using testing::MissingMessage;
using testing::TypeCharacters;

class MainWindowTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private:
    // The table as the save button writes it.
    TScheduleTable savedTable() {
        Click(Find<PictureButton>("img3"));
        TScheduleTable saved{};
        const QByteArray bytes = ReadScheduleFile();
        std::memcpy(&saved, bytes.constData(), std::min<std::size_t>(sizeof saved, bytes.size()));
        return saved;
    }

private slots:
    void init() { StartAfresh(); }
    void cleanup() { CloseWindow(); }

    void controlsStandInTheirPlaces_data();
    void controlsStandInTheirPlaces();
    void fontsAndColours_data();
    void fontsAndColours();
    void windowHasItsCaptionMenuAndOuterSize();
    void tabWalksTheFieldsRowByRowAndWraps();
    void theMenuBarUsesThePlatformsMenuFont();
    void aLongLessonNameRunsToTheWindowsEdge();
    void theProgramIconHasEverySize();

    void startUp_data();
    void startUp();
    void startUpOnAWeekendShowsMonday();
    void anUnreadableFileIsReportedAndNeverSavedOver();

    void stepButtonsStoreTheShownDayAndShowTheNext();
    void aDoubleClickStepsOnce();
    void saveButtonWritesWhatTheUserSees();
    void copyButtonCopiesTheTimesToTheWeek();
    void scheduleTypeSwitchShowsTheTypeAndPlaysItsSound();
    void scheduleTypeSwitchWhileOnSetsTheScalesAndMayFail();
    void soundTestPlaysTheWarning();

    // The clock through the menu and on the face: LessonClockTest has its run without a window, and
    // these hold the window to showing what the run writes.
    void switchingOnDoesNotRestartARunningClock();
    void theTicksKeepToTheWallClocksWholeSeconds();
    void switchingOffClearsTheLesson();
    void theComputerIsKeptAwakeWhileTheClockIsOn();
    void everySwitchOfTheClockOrTheTypeIsTold();
    void aTickShowsTheLessonAndSoundsTheWarning();
    void aTickThatChangesNothingRepaintsNothing();

    // The file's own watch hands the window what it read; SharedFileTest has the session's rules.
    void aChangeSavedElsewhereShowsWithNoBoxAndTheClockFollows();
    void aChangeSavedElsewhereWaitsForTheUsersEditsAndTheSaveAsks();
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

    QCOMPARE(fakes_->Boxes.Information, information);
    QCOMPARE(fakes_->Boxes.Errors, errors);
    QCOMPARE(RowTexts(1), firstRow);
    QCOMPARE(Bar("ProgressBar1")->scale(), dayScale);
    QCOMPARE(Bar("ProgressBar2")->scale(), lessonScale);
    QCOMPARE(Bar("ProgressBar1")->minutes(), 0);
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Понеділок"));
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QCOMPARE(Timer()->isActive(), false);
    QVERIFY(fakes_->Sounds.Played.isEmpty());
}

void MainWindowTest::startUpOnAWeekendShowsMonday() {
    WriteScheduleFile(
        CompleteFile([](TScheduleTable& table) { WriteSlot(table, 1, 4, NameSlot(1), "Серединна"); }));
    fakes_->Clock.Date = testing::DateOnWeekday(7);
    Open();
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Понеділок"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Математика")); // Monday's rows, not Wednesday's.

    window_.reset();
    fakes_->Clock.Date = testing::DateOnWeekday(4);
    Open();
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Серерда"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Серединна"));
}

// A file that is there but cannot be read gives its error box in place of the missing-data box, and
// the save button then gives the same box instead of writing one typed day over a whole week.
void MainWindowTest::anUnreadableFileIsReportedAndNeverSavedOver() {
    const QByteArray week = CompleteFile();
    WriteScheduleFile(week);
    fakes_->Files = testing::FailingFileCalls::DenyingAccess();

    Open();

    QCOMPARE(fakes_->Boxes.Errors, QStringList{QStringLiteral("File access denied")});
    QVERIFY(fakes_->Boxes.Information.isEmpty());
    QCOMPARE(RowTexts(1), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(Bar("ProgressBar1")->scale(), 100);
    QCOMPARE(Bar("ProgressBar2")->scale(), 45);

    TypeCharacters(Find("edt11"), QStringLiteral("Алгебра"));
    Click(Find<PictureButton>("img3"));

    QCOMPARE(fakes_->Boxes.Errors,
             (QStringList{QStringLiteral("File access denied"), QStringLiteral("File access denied")}));
    QVERIFY(fakes_->Boxes.Information.isEmpty());
    QCOMPARE(ReadScheduleFile(), week);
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
    QCOMPARE(ReadSlot(savedTable(), 1, 2, NameSlot(1)), "Геометрія");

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
        QMouseEvent event(type, centre, Find<PictureButton>("img1")->mapToGlobal(centre.toPoint()),
                          Qt::LeftButton, held, Qt::NoModifier);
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
    QCOMPARE(fakes_->Boxes.Information, QStringList{QStringLiteral("Данні збережено у файл data.txt")});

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

    QCOMPARE(fakes_->Boxes.Information,
             QStringList{QStringLiteral("Розклад дзвінків скопійовано по поточному дню")});
    const TScheduleTable saved = savedTable();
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
    QCOMPARE(fakes_->Sounds.Played, QStringList{QStringLiteral("newemail.wav")});

    Action("N11")->trigger(); // The day left kept its edit; the file did not change.
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Математика і фізика"));
    QCOMPARE(ReadScheduleFile(), CompleteFile());

    Action("N31")->trigger();
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 3"));
    QCOMPARE(fakes_->Sounds.Played.size(), 3);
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
    QCOMPARE(fakes_->Boxes.Errors, QStringList{QStringLiteral("'' is not a valid time")});
    QCOMPARE(RowTexts(7)[1], QString()); // Type 3's rows are shown.
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 2"));
    QCOMPARE(fakes_->Sounds.Played.size(), 2);
}

void MainWindowTest::soundTestPlaysTheWarning() {
    Open();
    Action("N4")->trigger();
    QCOMPARE(fakes_->Sounds.Played, QStringList{QStringLiteral("notify.wav")});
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
    Open();
    fakes_->Clock.TimeOfDay = TimeOfDay(8, 34, 59, 300); // Start-up has read the clock for its day.
    Action("N2")->trigger();
    QCOMPARE(Timer()->interval(), 705);

    fakes_->Clock.TimeOfDay = TimeOfDay(8, 34, 59, 990); // Early: still the second switched on in.
    Tick();
    QCOMPARE(Timer()->interval(), 15);
    QCOMPARE(LabelNamed("lbllurok")->text(), QString());

    fakes_->Clock.TimeOfDay = TimeOfDay(8, 35, 0, 5);
    Tick();
    QCOMPARE(Timer()->interval(), 1000);
    QCOMPARE(fakes_->Sounds.Played, QStringList{QStringLiteral("notify.wav")});

    fakes_->Clock.TimeOfDay = TimeOfDay(8, 35, 1, 60); // Late.
    Tick();
    QCOMPARE(Timer()->interval(), 945);
    QCOMPARE(LabelNamed("lblchas")->text(), QStringLiteral("36"));

    Action("N3")->trigger();
    Tick(); // One left queued when the clock went off, late again.
    QCOMPARE(Timer()->isActive(), false);
}

void MainWindowTest::switchingOffClearsTheLesson() {
    WriteScheduleFile(CompleteFile());
    fakes_->Clock.TimeOfDay = TimeOfDay(8, 20);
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
    QVERIFY(!fakes_->Sleep.Awake);

    Action("N2")->trigger();
    QVERIFY(fakes_->Sleep.Awake);
    Action("N3")->trigger();
    QVERIFY(!fakes_->Sleep.Awake);
}

// What a restart brings back follows each switch, from the menu and from a start's options alike.
void MainWindowTest::everySwitchOfTheClockOrTheTypeIsTold() {
    Open();
    QStringList told;
    Window().setRunChangedHandler([&] {
        const WindowRun run = Window().run();
        told << QStringLiteral("%1 %2 %3")
                    .arg(run.ScheduleType)
                    .arg(run.ClockOn ? "on" : "off")
                    .arg(run.BellOffset);
    });

    Action("N2")->trigger();
    Action("N21")->trigger();
    Action("N3")->trigger();
    Window().chooseScheduleType(3);
    Window().switchClockOnIfOff();
    Window().setBellOffset(-25);

    QCOMPARE(told, (QStringList{"1 on 0", "2 on 0", "2 off 0", "3 off 0", "3 on 0", "3 on -25"}));
}

void MainWindowTest::theProgramIconHasEverySize() {
    QCOMPARE(ProgramIcon().availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}, {256, 256}}));
}

void MainWindowTest::aTickShowsTheLessonAndSoundsTheWarning() {
    WriteScheduleFile(CompleteFile());
    fakes_->Clock.TimeOfDay = TimeOfDay(8, 35);
    Open();
    Action("N2")->trigger();

    QTRY_COMPARE_WITH_TIMEOUT(LabelNamed("lbllurok")->text(), QStringLiteral("Математика"), 3000);

    QCOMPARE(LabelNamed("lblchas")->text(), QStringLiteral("36"));
    QCOMPARE(Bar("ProgressBar1")->minutes(), 35);
    QCOMPARE(Bar("ProgressBar2")->minutes(), 35);
    QCOMPARE(fakes_->Sounds.Played, QStringList{QStringLiteral("notify.wav")});
    Tick(); // Given: the same minute sounds no second warning.
    QCOMPARE(fakes_->Sounds.Played.size(), 1);

    fakes_->Clock.TimeOfDay = TimeOfDay(8, 50);
    Tick();
    QCOMPARE(LabelNamed("lbllurok")->text(), QStringLiteral("Перерва"));
    QCOMPARE(LabelNamed("lblchas")->text(), QString());
    fakes_->Clock.TimeOfDay = TimeOfDay(9, 30); // Armed by the break: the second lesson's warning.
    Tick();
    QCOMPARE(fakes_->Sounds.Played.size(), 2);
}

// Counts the paints of the clock's controls.
class PaintCounter : public QObject {
    Q_OBJECT

public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints() const { return paints_; }

private:
    int paints_ = 0;
};

void MainWindowTest::aTickThatChangesNothingRepaintsNothing() {
    WriteScheduleFile(CompleteFile());
    fakes_->Clock.TimeOfDay = TimeOfDay(8, 20, 1);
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

    fakes_->Clock.TimeOfDay = TimeOfDay(8, 20, 2);
    Tick();
    QTest::qWait(50);
    QCOMPARE(counter.paints(), 0);

    fakes_->Clock.TimeOfDay = TimeOfDay(8, 21, 1);
    Tick();
    QTRY_VERIFY(counter.paints() > 0);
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

void MainWindowTest::aChangeSavedElsewhereShowsWithNoBoxAndTheClockFollows() {
    WriteScheduleFile(CompleteFile());
    fakes_->Clock.TimeOfDay = TimeOfDay(8, 20);
    Open();
    Action("N2")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(LabelNamed("lbllurok")->text(), QStringLiteral("Математика"), 3000);
    const QByteArray theirs = CompleteFile([](TScheduleTable& table) {
        WriteSlot(table, 1, 2, EndSlot(1), "9:00");
        WriteSlot(table, 1, 2, NameSlot(1), "Алгебра");
    });

    QVERIFY(Window().followScheduleFile({true, theirs.toStdString()}));

    QCOMPARE(RowTexts(1),
             (QStringList{QStringLiteral("8:00"), QStringLiteral("9:00"), QStringLiteral("Алгебра")}));
    QCOMPARE(Bar("ProgressBar2")->scale(), 60);
    Tick();
    QCOMPARE(LabelNamed("lbllurok")->text(), QStringLiteral("Алгебра"));
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QVERIFY(fakes_->Boxes.Information.isEmpty());
    QVERIFY(fakes_->Boxes.Errors.isEmpty());
    QVERIFY(fakes_->Sounds.Played.isEmpty());
}

void MainWindowTest::aChangeSavedElsewhereWaitsForTheUsersEditsAndTheSaveAsks() {
    WriteScheduleFile(CompleteFile());
    Open();
    Find<QLineEdit>("edt12")->setText(QStringLiteral("Астрономія"));
    const QByteArray theirs =
        CompleteFile([](TScheduleTable& table) { WriteSlot(table, 1, 2, NameSlot(1), "Алгебра"); });
    WriteScheduleFile(theirs);

    QVERIFY(!Window().followScheduleFile({true, theirs.toStdString()}));
    QCOMPARE(Text("edt11"), QStringLiteral("Математика"));
    QCOMPARE(Text("edt12"), QStringLiteral("Астрономія"));

    Click(Find<PictureButton>("img3"));
    QCOMPARE(fakes_->Boxes.Questions,
             QStringList{QStringLiteral("Розклад у файлі data.txt змінено на іншому комп'ютері або іншим "
                                        "користувачем. Записати ваш розклад замість нього?")});
    QCOMPARE(ReadScheduleFile(), theirs);
    QVERIFY(fakes_->Boxes.Information.isEmpty());

    fakes_->Boxes.Answer = true;
    const TScheduleTable saved = savedTable();
    QCOMPARE(ReadSlot(saved, 1, 2, NameSlot(1)), "Математика");
    QCOMPARE(ReadSlot(saved, 1, 2, NameSlot(2)), "Астрономія");
}

} // namespace urokolad

QTEST_MAIN(urokolad::MainWindowTest)
#include "MainWindowTest.moc"
