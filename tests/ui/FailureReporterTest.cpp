// The one place where failures reach the user: the policy as the window lives it, with the clock's
// ticks failing behind an open box.
#include "ui/FailureReporter.h"

#include "fixtures/WindowFixture.h"

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>

namespace urokolad {

using testing::CompleteFile;
using testing::TypeCharacters;

class FailureReporterTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private slots:
    void init() { StartAfresh(); }
    void cleanup() { CloseWindow(); }

    void aFailingTickShowsWhatItWroteBeforeTheFailure();
    void failingTicksNeverStackErrorBoxes();
    void aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange_data();
    void aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange();
};

void FailureReporterTest::aFailingTickShowsWhatItWroteBeforeTheFailure() {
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

void FailureReporterTest::failingTicksNeverStackErrorBoxes() {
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

void FailureReporterTest::aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange_data() {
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
void FailureReporterTest::aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange() {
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

} // namespace urokolad

QTEST_MAIN(urokolad::FailureReporterTest)
#include "FailureReporterTest.moc"
