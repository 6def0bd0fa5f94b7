// SPDX-License-Identifier: GPL-3.0-or-later
// The window left running from one date to another, with a clock of the test's own: midnight, the
// weekend, a wake days later, a clock set back; unsaved edits that hold the move back; and the bell
// offset, which moves the time and the date that the clock goes by.
#include "fixtures/WindowFixture.h"
#include "schedule/ScheduleTable.h"

#include <QLabel>
#include <QTest>

#include <array>
#include <chrono>

namespace urokolad {
namespace {

using testing::CompleteFile;
using testing::DateOnWeekday;

// Each weekday's first lesson ends at its own time, so each day warns at its own minute, ten minutes
// before the end of a lesson as long as the first: Monday 8:35, Tuesday 8:40, Wednesday 8:30,
// Thursday 8:45, Friday 8:25.
constexpr std::array<const char*, 5> FirstLessonEnds = {"8:45", "8:50", "8:40", "8:55", "8:35"};

QByteArray WeekOfOwnFirstLessons() {
    return CompleteFile([](TScheduleTable& table) {
        for (int weekday = FirstWeekday; weekday <= LastWeekday; ++weekday) {
            WriteSlot(table, 1, weekday, EndSlot(1),
                      FirstLessonEnds.at(static_cast<std::size_t>(weekday - 2)));
        }
    });
}

// The day so many days after Monday 2 November 2026: 5 is a Saturday, 7 the Monday after.
std::chrono::sys_days Day(int daysAfterMonday) {
    return DateOnWeekday(2) + std::chrono::days(daysAfterMonday);
}

qint64 At(int hours, int minutes, int seconds = 0) { return MillisecondsOf(hours, minutes, seconds, 0); }

// Every day's warning minute, in order, so a day's own rings and no other does.
const QList<qint64> WarningMinutes = {At(8, 25), At(8, 30), At(8, 35), At(8, 40), At(8, 45)};

} // namespace

class DateChangeTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private:
    void setClock(int daysAfterMonday, qint64 millisecondsSinceMidnight) {
        fakes_->Clock.Date = Day(daysAfterMonday);
        fakes_->Clock.TimeOfDay = TimeOfDayFromMilliseconds(millisecondsSinceMidnight);
    }
    // Ticks at each time and gives those at which the warning rang.
    QList<qint64> warningsAt(const QList<qint64>& times) {
        QList<qint64> rang;
        for (const qint64 time : times) {
            fakes_->Clock.TimeOfDay = TimeOfDayFromMilliseconds(time);
            const auto playedBefore = fakes_->Sounds.Played.size();
            Tick();
            if (fakes_->Sounds.Played.size() > playedBefore) {
                rang << time;
            }
        }
        return rang;
    }
    void lookAtTheDateWhileOff() { QMetaObject::invokeMethod(Find<QTimer>("DateLook"), "timeout"); }

private slots:
    void init() { StartAfresh(); }
    void cleanup() { CloseWindow(); }

    void theShownDayFollowsTheDate_data();
    void theShownDayFollowsTheDate();
    void unsavedEditsHoldTheMoveBackUntilSavedOrUndone_data();
    void unsavedEditsHoldTheMoveBackUntilSavedOrUndone();
    void theBellOffsetMovesTheTimeAndTheDate_data();
    void theBellOffsetMovesTheTimeAndTheDate();
};

void DateChangeTest::theShownDayFollowsTheDate_data() {
    QTest::addColumn<int>("fromDay"); // Days after Monday.
    QTest::addColumn<qint64>("fromTime");
    QTest::addColumn<int>("toDay");
    QTest::addColumn<qint64>("toTime");
    QTest::addColumn<bool>("clockOn");
    QTest::addColumn<QString>("shownDay");
    QTest::addColumn<int>("lessonScale");
    QTest::addColumn<QList<qint64>>("warnings");

    QTest::newRow("midnight, Monday to Tuesday")
        << 0 << At(23, 59, 59) << 1 << At(0, 0) << true << "Вівторок" << 50 << QList<qint64>{At(8, 40)};
    QTest::newRow("Friday to Saturday: Monday shown, nothing rung")
        << 4 << At(23, 59, 59) << 5 << At(0, 0) << true << "Понеділок" << 45 << QList<qint64>{};
    QTest::newRow("Sunday to Monday")
        << 6 << At(23, 59, 59) << 7 << At(0, 0) << true << "Понеділок" << 45 << QList<qint64>{At(8, 35)};
    QTest::newRow("a wake days later")
        << 1 << At(15, 0) << 4 << At(8, 20) << true << "Пя'тниця" << 35 << QList<qint64>{At(8, 25)};
    QTest::newRow("a step back over midnight")
        << 2 << At(0, 0, 5) << 1 << At(23, 59, 59) << true << "Вівторок" << 50 << QList<qint64>{At(8, 40)};
    QTest::newRow("clock off: the date looked at every few seconds")
        << 0 << At(16, 0) << 2 << At(7, 0) << false << "Серерда" << 40 << QList<qint64>{At(8, 30)};
}

// The new date's weekday is shown as start-up would pick it, its scales set as start-up sets them,
// and its own warning rung.
void DateChangeTest::theShownDayFollowsTheDate() {
    QFETCH(int, fromDay);
    QFETCH(qint64, fromTime);
    QFETCH(int, toDay);
    QFETCH(qint64, toTime);
    QFETCH(bool, clockOn);
    QFETCH(QString, shownDay);
    QFETCH(int, lessonScale);
    QFETCH(QList<qint64>, warnings);
    WriteScheduleFile(WeekOfOwnFirstLessons());
    setClock(fromDay, fromTime);
    Open();
    if (clockOn) {
        Action("N2")->trigger();
        Tick();
    }

    setClock(toDay, toTime);
    if (clockOn) {
        Tick();
    } else {
        lookAtTheDateWhileOff();
        Action("N2")->trigger();
    }

    QCOMPARE(LabelNamed("lblDen")->text(), shownDay);
    QCOMPARE(Bar("ProgressBar2")->scale(), lessonScale);
    QCOMPARE(warningsAt(WarningMinutes), warnings);
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QVERIFY(fakes_->Boxes.Errors.isEmpty());
}

void DateChangeTest::unsavedEditsHoldTheMoveBackUntilSavedOrUndone_data() {
    QTest::addColumn<bool>("saved"); // Saved, or typed back as it was.
    QTest::newRow("saved") << true;
    QTest::newRow("undone") << false;
}

void DateChangeTest::unsavedEditsHoldTheMoveBackUntilSavedOrUndone() {
    QFETCH(bool, saved);
    WriteScheduleFile(WeekOfOwnFirstLessons());
    setClock(0, At(23, 59, 50));
    Open();
    Action("N2")->trigger();
    auto* name = Find<QLineEdit>(QStringLiteral("edt11"));
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("!"));

    setClock(1, At(0, 0, 1));
    Tick();
    Tick();
    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Понеділок"));
    QCOMPARE(name->text(), QStringLiteral("Математика!"));

    if (saved) {
        Click(Find<PictureButton>("img3"));
    } else {
        QTest::keyClick(name, Qt::Key_Backspace);
    }
    Tick();

    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Вівторок"));
    QCOMPARE(Bar("ProgressBar2")->scale(), 50);
    const QByteArray file = ReadScheduleFile();
    QCOMPARE(ReadSlot(*reinterpret_cast<const TScheduleTable*>(file.constData()), 1, 2, NameSlot(1)),
             saved ? "Математика!" : "Математика");
}

void DateChangeTest::theBellOffsetMovesTheTimeAndTheDate_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<qint64>("startTime"); // The computer's.
    QTest::addColumn<QString>("shownDay");
    QTest::addColumn<QList<qint64>>("ticks"); // The computer's times.
    QTest::addColumn<QList<qint64>>("warnings");

    // Monday's warning minute is 8:35 by the bell.
    QTest::newRow("bell ahead") << 20 << 0 << At(7, 0) << "Понеділок"
                                << QList<qint64>{At(8, 34, 39), At(8, 34, 40)}
                                << QList<qint64>{At(8, 34, 40)};
    QTest::newRow("bell behind") << -30 << 0 << At(7, 0) << "Понеділок"
                                 << QList<qint64>{At(8, 35, 10), At(8, 35, 29), At(8, 35, 30)}
                                 << QList<qint64>{At(8, 35, 30)};
    // Ten seconds before the computer's midnight it is Tuesday by the bell.
    QTest::newRow("ahead, past midnight") << 20 << 0 << At(23, 59, 50) << "Вівторок"
                                          << QList<qint64>{At(8, 39, 40)} << QList<qint64>{At(8, 39, 40)};
    // Ten seconds after it, it is still Friday by the bell, and then Saturday rings nothing.
    QTest::newRow("behind, before midnight")
        << -20 << 5 << At(0, 0, 10) << "Пя'тниця" << QList<qint64>{At(8, 35, 20)} << QList<qint64>{};
}

void DateChangeTest::theBellOffsetMovesTheTimeAndTheDate() {
    QFETCH(int, offset);
    QFETCH(int, startDay);
    QFETCH(qint64, startTime);
    QFETCH(QString, shownDay);
    QFETCH(QList<qint64>, ticks);
    QFETCH(QList<qint64>, warnings);
    WriteScheduleFile(WeekOfOwnFirstLessons());
    setClock(startDay, startTime);
    window_ = fakes_->OpenWindow({1, true, offset});

    QCOMPARE(LabelNamed("lblDen")->text(), shownDay);
    if (startTime > At(12, 0)) {
        fakes_->Clock.Date += std::chrono::days(1); // The computer's next morning.
    }
    QCOMPARE(warningsAt(ticks), warnings);
    QCOMPARE(Window().run().BellOffset, offset);
}

} // namespace urokolad

QTEST_MAIN(urokolad::DateChangeTest)
#include "DateChangeTest.moc"
