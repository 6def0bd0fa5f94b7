// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where failures reach the user: FailureReporter over boxes that record what they
// show, and the policy as the window lives it, with the clock's ticks failing behind an open box.
#include "ui/FailureReporter.h"

#include "clock/TimeText.h"
#include "fixtures/WindowFixture.h"
#include "schedule/InOutError.h"

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace urokolad {

using testing::CompleteFile;
using testing::TypeCharacters;

namespace {

const QString NoTime = QStringLiteral("'' is not a valid time");

// Reads a lesson time as a tick does, so that a wrong one fails with the core's own message.
void ReadLessonTime(const std::string& timeText) { ParseTimeText(timeText); }

} // namespace

class FailureReporterTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private slots:
    void init() { StartAfresh(); }
    void cleanup() { CloseWindow(); }

    void aHandlersFailureIsReportedWithItsMessage_data();
    void aHandlersFailureIsReportedWithItsMessage();
    void aCommandsFailureIsShownEveryTime();
    void neverTwoErrorBoxesAtOnce();
    void aLastingTickFailureIsShownOnceUntilSomethingChanges_data();
    void aLastingTickFailureIsShownOnceUntilSomethingChanges();

    // The same policy as the window lives it, its clock ticking on behind the open box.
    void aFailingTickShowsWhatItWroteBeforeTheFailure();
    void failingTicksNeverStackErrorBoxes();
    void aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange_data();
    void aLastingTickFailureShowsItsBoxAgainOnlyAfterAChange();
};

// Thrown by a command and by a tick alike: the core's typed failures, any standard exception, and
// whatever else a handler might throw.
void FailureReporterTest::aHandlersFailureIsReportedWithItsMessage_data() {
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<bool>("asTick");
    QTest::addColumn<QStringList>("errors");

    for (const bool asTick : {false, true}) {
        const char* handler = asTick ? "tick" : "command";
        QTest::addRow("%s failing on a time that is no time", handler)
            << "convert error" << asTick << QStringList{QStringLiteral("'8:4S' is not a valid time")};
        QTest::addRow("%s failing on a file it may not read", handler)
            << "in-out error" << asTick << QStringList{QStringLiteral("File access denied")};
        QTest::addRow("%s failing with a standard exception", handler)
            << "standard exception" << asTick << QStringList{QStringLiteral("vector::at")};
        QTest::addRow("%s throwing what is no exception class", handler)
            << "no exception class" << asTick << QStringList{QStringLiteral("Unknown failure")};
        QTest::addRow("%s that succeeds", handler) << "nothing" << asTick << QStringList();
    }
}

void FailureReporterTest::aHandlersFailureIsReportedWithItsMessage() {
    QFETCH(QString, thrown);
    QFETCH(bool, asTick);
    QFETCH(QStringList, errors);
    testing::RecordingBoxes boxes;
    FailureReporter failures(boxes);
    const std::map<QString, std::function<void()>> handlers{
        {"convert error", [] { ReadLessonTime("8:4S"); }},
        {"in-out error", [] { throw EInOutError::FromCode(5); }},
        {"standard exception", [] { throw std::out_of_range("vector::at"); }},
        {"no exception class", [] { throw 42; }},
        {"nothing", [] {}},
    };
    const std::function<void()>& handler = handlers.at(thrown);

    if (asTick) {
        failures.RunUnattended(handler);
    } else {
        failures.Run(handler);
    }

    QCOMPARE(boxes.Errors, errors);
    QVERIFY(boxes.Information.isEmpty());
}

void FailureReporterTest::aCommandsFailureIsShownEveryTime() {
    testing::RecordingBoxes boxes;
    FailureReporter failures(boxes);

    failures.Run([] { ReadLessonTime(""); });
    failures.Run([] { ReadLessonTime(""); });

    QCOMPARE(boxes.Errors, (QStringList{NoTime, NoTime}));
}

// Failures that come while a box is open, as the box's own event loop runs commands and ticks, are
// held back; once it has closed, the next failure shows.
void FailureReporterTest::neverTwoErrorBoxesAtOnce() {
    testing::RecordingBoxes boxes;
    FailureReporter failures(boxes);
    boxes.WhileErrorBoxOpen = [&] {
        failures.Run([] { throw std::runtime_error("a command behind the box"); });
        failures.RunUnattended([] { ReadLessonTime("9:6x"); });
        failures.RunUnattended([] { throw 42; });
    };

    failures.Run([] { ReadLessonTime(""); });

    QCOMPARE(boxes.MostOpenErrorBoxes, 1);
    QCOMPARE(boxes.Errors, QStringList{NoTime});

    boxes.WhileErrorBoxOpen = {};
    failures.RunUnattended([] { ReadLessonTime("9:6x"); });
    QCOMPARE(boxes.Errors, (QStringList{NoTime, QStringLiteral("'9:6x' is not a valid time")}));
}

void FailureReporterTest::aLastingTickFailureIsShownOnceUntilSomethingChanges_data() {
    QTest::addColumn<QString>("between");
    QTest::addColumn<QStringList>("errors");

    const QString other = QStringLiteral("'9:6x' is not a valid time");
    const QString command = QStringLiteral("a command failed");
    QTest::newRow("nothing: held back") << "nothing" << QStringList{NoTime};
    QTest::newRow("a failing command: still held back") << "failing command" << QStringList{NoTime, command};
    QTest::newRow("the failure forgotten: shown again") << "forgotten" << QStringList{NoTime, NoTime};
    QTest::newRow("a successful tick: shown again") << "successful tick" << QStringList{NoTime, NoTime};
    QTest::newRow("a tick failing otherwise: both shown")
        << "other tick failure" << QStringList{NoTime, other, NoTime};
}

// The same failure at tick after tick, with one of the things that may mend or move it between.
void FailureReporterTest::aLastingTickFailureIsShownOnceUntilSomethingChanges() {
    QFETCH(QString, between);
    QFETCH(QStringList, errors);
    testing::RecordingBoxes boxes;
    FailureReporter failures(boxes);
    const std::map<QString, std::function<void()>> changes{
        {"nothing", [] {}},
        {"failing command", [&] { failures.Run([] { throw std::runtime_error("a command failed"); }); }},
        {"forgotten", [&] { failures.ForgetLastUnattendedFailure(); }},
        {"successful tick", [&] { failures.RunUnattended([] {}); }},
        {"other tick failure", [&] { failures.RunUnattended([] { ReadLessonTime("9:6x"); }); }},
    };

    failures.RunUnattended([] { ReadLessonTime(""); });
    failures.RunUnattended([] { ReadLessonTime(""); });
    changes.at(between)();
    failures.RunUnattended([] { ReadLessonTime(""); });
    failures.RunUnattended([] { ReadLessonTime(""); });

    QCOMPARE(boxes.Errors, errors);
}

void FailureReporterTest::aFailingTickShowsWhatItWroteBeforeTheFailure() {
    WriteScheduleFile(CompleteFile([](TScheduleTable& table) { WriteSlot(table, 1, 2, StartSlot(6), ""); }));
    fakes_->Clock.TimeOfDay = TimeOfDay(9, 0);
    Open();
    Action("N2")->trigger();

    QTRY_COMPARE_WITH_TIMEOUT(fakes_->Boxes.Errors.size(), 1, 3000);

    QCOMPARE(fakes_->Boxes.Errors.first(), QStringLiteral("'' is not a valid time"));
    QCOMPARE(LabelNamed("lbllurok")->text(), QStringLiteral("Українська мова"));
    QCOMPARE(Bar("ProgressBar1")->minutes(), 60);
    QVERIFY(Timer()->isActive());
}

void FailureReporterTest::failingTicksNeverStackErrorBoxes() {
    Open(); // No file: an empty editor, so every tick fails.
    Action("N2")->trigger();
    fakes_->Boxes.WhileErrorBoxOpen = [] { QTest::qWait(100); };
    const testing::TickStorm storm(Window()); // Many failing ticks while the box is open.

    QVERIFY(storm.RunUntil([this] { return fakes_->Clock.Readings > 200; }, std::chrono::seconds(5)));

    QCOMPARE(fakes_->Boxes.MostOpenErrorBoxes, 1);
    QCOMPARE(fakes_->Boxes.Errors, QStringList{QStringLiteral("'' is not a valid time")});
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
    fakes_->Clock.TimeOfDay = TimeOfDay(9, 0);
    Open();
    Action("N2")->trigger();
    const testing::TickStorm storm(Window());

    QVERIFY(storm.RunUntil([this] { return fakes_->Clock.Readings > 100; }, std::chrono::seconds(5)));
    QCOMPARE(fakes_->Boxes.Errors, QStringList{QStringLiteral("'' is not a valid time")});

    const std::map<QString, std::function<void()>> changes{
        {"edit", [&] { TypeCharacters(Find("edt12"), QStringLiteral("!")); }},
        {"successful tick",
         [&] {
             fakes_->Clock.TimeOfDay = TimeOfDay(7, 0); // Before the day: a tick with no effect.
             const int readingsBefore = fakes_->Clock.Readings;
             QVERIFY(storm.RunUntil([&] { return fakes_->Clock.Readings > readingsBefore + 1; },
                                    std::chrono::seconds(5)));
             fakes_->Clock.TimeOfDay = TimeOfDay(9, 0);
         }},
        {"switch on", [&] { Action("N2")->trigger(); }},
        {"next day", [&] { Click(Find<PictureButton>("img1")); }},
        {"schedule type", [&] { Action("N21")->trigger(); }},
        {"other failure", [&] { Find<QLineEdit>("edt16")->setText(QStringLiteral("9:6x")); }},
    };
    changes.at(change)();

    QVERIFY(storm.RunUntil([this] { return fakes_->Boxes.Errors.size() >= 2; }, std::chrono::seconds(5)));
    QCOMPARE(fakes_->Boxes.Errors.size(), 2);
    QCOMPARE(fakes_->Boxes.Errors.last(), nextMessage);
    QVERIFY(Timer()->isActive());
}

} // namespace urokolad

QTEST_MAIN(urokolad::FailureReporterTest)
#include "FailureReporterTest.moc"
