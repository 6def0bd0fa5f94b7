// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: the editor read row by row in the Tab key's order, the
// controls' accessible names and descriptions, the bars telling their minutes, and the picture
// buttons as push buttons that it can press.
#include "fixtures/WindowFixture.h"
#include "ui/MainWindow.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

namespace urokolad {
namespace {

using testing::CompleteFile;

QAccessibleInterface* Accessible(QObject* control) { return QAccessible::queryAccessibleInterface(control); }

} // namespace

class AccessibilityTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private slots:
    void init() { StartAfresh(); }
    void cleanup() { CloseWindow(); }

    void aScreenReaderReadsTheEditorRowByRow();
    void controlsHaveAccessibleNamesAndDescriptions_data();
    void controlsHaveAccessibleNamesAndDescriptions();
    void barsTellTheirMinutesToAScreenReader();
    void pictureButtonsArePushButtonsWithAPressAction_data();
    void pictureButtonsArePushButtonsWithAPressAction();
    void aScreenReadersPressClicksOnceItsCallHasReturned();
    void theClocksFrameTellsWhetherTheClockIsOn();
};

// The names in the order the Tab key walks the fields, as a screen reader on AT-SPI reads them.
void AccessibilityTest::aScreenReaderReadsTheEditorRowByRow() {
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

void AccessibilityTest::controlsHaveAccessibleNamesAndDescriptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString timeHint = QStringLiteral("Час: години та хвилини, наприклад 8:45");
    QTest::newRow("row 1 start") << "edt1"
                                 << "Урок 1, початок" << timeHint;
    QTest::newRow("row 4 end") << "edt5"
                               << "Урок 4, кінець" << timeHint;
    QTest::newRow("row 7 name") << "edt21"
                                << "Урок 7, назва" << QString();
    QTest::newRow("previous day") << "img2"
                                  << "На початок тижня"
                                  << "Клавіші Ctrl+PgUp";
    QTest::newRow("next day") << "img1"
                              << "На кінець тижня"
                              << "Клавіші Ctrl+PgDown";
    QTest::newRow("save") << "img3"
                          << "Зберегти данні"
                          << "Клавіші Ctrl+S";
    QTest::newRow("copy times") << "img4"
                                << "Скопіювати час"
                                << "Клавіші Ctrl+Shift+C";
    QTest::newRow("day bar") << "ProgressBar1"
                             << "Хвилини дня" << QString();
    QTest::newRow("lesson bar") << "ProgressBar2"
                                << "Хвилини уроку" << QString();
    QTest::newRow("weekday") << "lblDen"
                             << "Понеділок"
                             << "День тижня в редакторі";
    QTest::newRow("lesson minute") << "lblchas" << QString() << "Хвилина уроку";
    QTest::newRow("clock's frame") << "panel2"
                                   << "Годинник вимкнено" << QString();
    QTest::newRow("day editor") << "Panel1"
                                << "Розклад дня" << QString();
}

void AccessibilityTest::controlsHaveAccessibleNamesAndDescriptions() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Open();

    QAccessibleInterface* accessible = Accessible(Find(control));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void AccessibilityTest::barsTellTheirMinutesToAScreenReader() {
    WriteScheduleFile(CompleteFile());
    fakes_->Clock.TimeOfDay = TimeOfDay(8, 35);
    Open();
    Tick();

    QAccessibleInterface* lessonBar = Accessible(Bar("ProgressBar2"));
    QCOMPARE(lessonBar->role(), QAccessible::ProgressBar);
    QCOMPARE(lessonBar->valueInterface()->currentValue().toInt(), 35);
    QCOMPARE(lessonBar->valueInterface()->maximumValue().toInt(), 45);
    QCOMPARE(lessonBar->text(QAccessible::Value), QStringLiteral("35"));
    QCOMPARE(Accessible(Bar("ProgressBar1"))->valueInterface()->maximumValue().toInt(), 380);
}

void AccessibilityTest::pictureButtonsArePushButtonsWithAPressAction_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::newRow("previous day") << "img2"
                                  << "Ctrl+PgUp";
    QTest::newRow("next day") << "img1"
                              << "Ctrl+PgDown";
    QTest::newRow("save") << "img3"
                          << "Ctrl+S";
    QTest::newRow("copy times") << "img4"
                                << "Ctrl+Shift+C";
}

void AccessibilityTest::pictureButtonsArePushButtonsWithAPressAction() {
    QFETCH(QString, control);
    QFETCH(QString, key);
    Open();

    QAccessibleInterface* button = Accessible(Find(control));
    QCOMPARE(button->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{key});
    QVERIFY(!button->state().focusable); // The Tab key walks the fields alone.
}

// The reader's call returns before the click, whose box would otherwise hold it.
void AccessibilityTest::aScreenReadersPressClicksOnceItsCallHasReturned() {
    WriteScheduleFile(CompleteFile());
    Open();
    QAccessibleActionInterface* save = Accessible(Find("img3"))->actionInterface();

    save->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fakes_->Boxes.Information, QStringList());

    QTRY_COMPARE(fakes_->Boxes.Information, QStringList{QStringLiteral("Данні збережено у файл data.txt")});
}

void AccessibilityTest::theClocksFrameTellsWhetherTheClockIsOn() {
    WriteScheduleFile(CompleteFile());
    Open();

    Action("N2")->trigger();
    QCOMPARE(Accessible(Find("panel2"))->text(QAccessible::Name), QStringLiteral("Годинник увімкнено"));
    Action("N3")->trigger();
    QCOMPARE(Accessible(Find("panel2"))->text(QAccessible::Name), QStringLiteral("Годинник вимкнено"));
}

} // namespace urokolad

QTEST_MAIN(urokolad::AccessibilityTest)
#include "AccessibilityTest.moc"
