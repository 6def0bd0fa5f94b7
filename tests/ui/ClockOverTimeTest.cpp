// SPDX-License-Identifier: GPL-3.0-or-later
// The clock over long stretches of time, under the window with a clock of the test's own: a whole
// week of ticks, the wall clock set back and forward, and an hour of failing ticks.
#include "clock/TimeOfDay.h"
#include "clock/TimeText.h"
#include "fixtures/Days.h"
#include "fixtures/PeakMemory.h"
#include "fixtures/WindowFakes.h"
#include "schedule/DaySheetOperations.h"
#include "ui/MainWindow.h"
#include "ui/controls/ProgressBar.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(urokolad::TDaySheet)

namespace urokolad {
namespace {

using testing::Day;
using testing::ExampleDay;

constexpr std::int64_t MillisecondsPerSecond = 1000;
constexpr std::int64_t SecondsPerDay = MillisecondsPerDay / MillisecondsPerSecond;

constexpr std::array<const char*, 7> WeekdayAbbreviations = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::size_t SchoolDays = 5;

QString TimeText(std::int64_t milliseconds) {
    return QStringLiteral("%1:%2:%3.%4")
        .arg(milliseconds / 3'600'000, 2, 10, QLatin1Char('0'))
        .arg(milliseconds / 60'000 % 60, 2, 10, QLatin1Char('0'))
        .arg(milliseconds / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

qint64 At(int hours, int minutes, int seconds = 0, int milliseconds = 0) {
    return MillisecondsOf(hours, minutes, seconds, milliseconds);
}

std::int64_t MillisecondsOfText(const std::string& timeText) {
    return MillisecondsSinceMidnight(ParseTimeText(timeText));
}

// Back-to-back lessons: row 2 starts as row 1 ends, and row 4 as row 3 ends.
TDaySheet BackToBackDay() {
    return Day({
        {"8:00", "8:45", "Математика"},
        {"8:45", "9:30", "Алгебра"},
        {"9:40", "10:25", "Історія"},
        {"10:25", "11:10", "Географія"},
        {"11:20", "12:05", "Хімія"},
        {"12:15", "13:00", "Біологія"},
        {"13:10", "13:55", "Фізкультура"},
    });
}

// Row 2 overlaps row 1, and row 3 runs for an hour and three quarters.
TDaySheet OverlappingAndLongDay() {
    return Day({
        {"8:00", "8:45", "Математика"},
        {"8:30", "9:15", "Алгебра"},
        {"9:30", "11:15", "Лабораторна робота"},
        {"11:25", "12:10", "Фізика"},
        {"12:20", "13:05", "Хімія"},
        {"13:15", "14:00", "Біологія"},
        {"14:10", "14:55", "Фізкультура"},
    });
}

// The four values that a tick may write, as the controls show them.
struct ShownClock {
    QString Lesson;
    QString Minute;
    int DayBar;
    int LessonBar;

    friend bool operator==(const ShownClock&, const ShownClock&) = default;
};

} // namespace

class ClockOverTimeTest : public QObject {
    Q_OBJECT

private:
    void openOnAWeekOf(const TDaySheet& day) {
        TScheduleTable table{};
        for (int weekday = FirstWeekday; weekday <= LastWeekday; ++weekday) {
            WriteDaySheet(table, 1, weekday, day);
        }
        QFile file(fakes_->SchedulePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(&table), sizeof table);
        file.close();
        window_ = fakes_->OpenWindow();
    }
    MainWindow& window() { return *window_; }
    template <typename Control = QWidget> Control* find(const QString& name) {
        return testing::Find<Control>(window(), name);
    }
    ShownClock shown() {
        return {find<QLabel>("lbllurok")->text(), find<QLabel>("lblchas")->text(),
                find<ProgressBar>("ProgressBar1")->minutes(), find<ProgressBar>("ProgressBar2")->minutes()};
    }
    // One tick at the given time; gives whether the warning sounded.
    bool tickAt(std::int64_t millisecondsSinceMidnight) {
        fakes_->Clock.TimeOfDay = TimeOfDayFromMilliseconds(millisecondsSinceMidnight);
        const auto playedBefore = fakes_->Sounds.Played.size();
        testing::Tick(window());
        return fakes_->Sounds.Played.size() > playedBefore;
    }

    std::unique_ptr<testing::WindowFakes> fakes_;
    std::unique_ptr<MainWindow> window_;

private slots:
    void init() {
        fakes_ = std::make_unique<testing::WindowFakes>();
        fakes_->Clock.TimeOfDay = 0;
        fakes_->Clock.Date = testing::DateOnWeekday(2);
    }
    void cleanup() { window_.reset(); }

    void aWeekOfTicksWarnsOncePerLessonAfterABreak_data();
    void aWeekOfTicksWarnsOncePerLessonAfterABreak();
    void aClockSetBackOrForwardClocksTheNewTime_data();
    void aClockSetBackOrForwardClocksTheNewTime();
    void anHourOfFailingTicksOpensOneBoxAtATimeInFlatMemory();
};

void ClockOverTimeTest::aWeekOfTicksWarnsOncePerLessonAfterABreak_data() {
    QTest::addColumn<TDaySheet>("day");
    QTest::addColumn<int>("tickPhase"); // Milliseconds past each whole second at which the ticks come.
    QTest::addColumn<QList<qint64>>("warningTimes");

    // A 45-minute first lesson: each lesson warns 35 minutes in, on the first tick of that minute.
    QTest::newRow("example day") << ExampleDay() << 0
                                 << QList<qint64>{At(8, 35),  At(9, 30),  At(10, 25), At(11, 20),
                                                  At(12, 15), At(13, 10), At(14, 10)};
    // A tick on the very millisecond where one lesson ends and the next begins is a break, which
    // arms the warning for the next lesson.
    QTest::newRow("back to back, ticks on the second")
        << BackToBackDay() << 0
        << QList<qint64>{At(8, 35), At(9, 20), At(10, 15), At(11, 0), At(11, 55), At(12, 50), At(13, 45)};
    // Without that tick there is no break, and the lesson that follows gets no warning.
    QTest::newRow("back to back, ticks between seconds")
        << BackToBackDay() << 500
        << QList<qint64>{At(8, 35, 0, 500), At(10, 15, 0, 500), At(11, 55, 0, 500), At(12, 50, 0, 500),
                         At(13, 45, 0, 500)};
    // Row 1 warns for both overlapping rows; the long row 3 warns 35 minutes in and not again 95
    // minutes in, when its minute of the hour is 35 once more.
    QTest::newRow("overlapping and long")
        << OverlappingAndLongDay() << 250
        << QList<qint64>{At(8, 35, 0, 250),  At(10, 5, 0, 250),  At(12, 0, 0, 250),
                         At(12, 55, 0, 250), At(13, 50, 0, 250), At(14, 45, 0, 250)};
}

// From Monday 0:00 to Sunday 24:00, once a second, with the same day on every weekday of the file:
// each school day warns as its rows say; every new date starts with an empty clock, which ticks
// outside the day then leave alone; Saturday and Sunday show nothing and ring nothing.
void ClockOverTimeTest::aWeekOfTicksWarnsOncePerLessonAfterABreak() {
    QFETCH(TDaySheet, day);
    QFETCH(int, tickPhase);
    QFETCH(QList<qint64>, warningTimes);
    openOnAWeekOf(day);
    const std::int64_t dayStart = MillisecondsOfText(day.Rows.front().StartText);
    const std::int64_t dayEnd = MillisecondsOfText(day.Rows.back().EndText);

    const ShownClock nothing{QString(), QString(), 0, 0};
    QStringList expectedWarnings;
    QStringList warnings;
    int outsideTicksThatWrote = 0;
    int newDaysNotEmpty = 0;
    int weekendTicksThatShowed = 0;
    for (std::size_t day = 0; day < WeekdayAbbreviations.size(); ++day) {
        fakes_->Clock.Date = testing::DateOnWeekday(2) + std::chrono::days(day);
        const QString dayName = QString::fromLatin1(WeekdayAbbreviations[day]);
        const bool schoolDay = day < SchoolDays;
        for (const qint64 time : schoolDay ? warningTimes : QList<qint64>()) {
            expectedWarnings << dayName + QLatin1Char(' ') + TimeText(time);
        }
        for (std::int64_t second = 0; second < SecondsPerDay; ++second) {
            const std::int64_t now = second * MillisecondsPerSecond + tickPhase;
            const ShownClock before = shown();
            if (tickAt(now)) {
                warnings << dayName + QLatin1Char(' ') + TimeText(now);
            }
            const bool outsideTheDay = now <= dayStart || now >= dayEnd;
            if (second == 0) {
                newDaysNotEmpty += shown() == nothing ? 0 : 1;
            } else if (outsideTheDay && !(shown() == before)) {
                ++outsideTicksThatWrote;
            }
            weekendTicksThatShowed += !schoolDay && !(shown() == nothing) ? 1 : 0;
        }
    }

    QCOMPARE(warnings, expectedWarnings);
    QCOMPARE(outsideTicksThatWrote, 0);
    QCOMPARE(newDaysNotEmpty, 0);
    QCOMPARE(weekendTicksThatShowed, 0);
    QVERIFY(fakes_->Boxes.Errors.isEmpty());
}

void ClockOverTimeTest::aClockSetBackOrForwardClocksTheNewTime_data() {
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<int>("dayBar");
    QTest::addColumn<int>("lessonBar");
    QTest::addColumn<bool>("warns");

    // Row 2 has warned at 9:30 and no break has come since, so row 1 stays silent at its minute 35.
    QTest::newRow("back an hour") << At(9, 30, 0, 500) << At(8, 35, 0, 500) << QStringLiteral("Математика")
                                  << QStringLiteral("36") << 35 << 35 << false;
    // Row 2 has not warned yet, so row 3 warns as the clock lands on its minute 35.
    QTest::newRow("forward an hour") << At(9, 25, 0, 500) << At(10, 25, 0, 500) << QStringLiteral("Історія")
                                     << QStringLiteral("36") << 145 << 35 << true;
    // Past midnight lies outside the day: the display stays as row 2 left it.
    QTest::newRow("across midnight") << At(9, 25, 0, 500) << At(0, 25, 0, 500)
                                     << QStringLiteral("Українська мова") << QStringLiteral("31") << 85 << 30
                                     << false;
}

void ClockOverTimeTest::aClockSetBackOrForwardClocksTheNewTime() {
    QFETCH(qint64, before);
    QFETCH(qint64, after);
    QFETCH(QString, lesson);
    QFETCH(QString, minute);
    QFETCH(int, dayBar);
    QFETCH(int, lessonBar);
    QFETCH(bool, warns);
    openOnAWeekOf(ExampleDay());
    tickAt(before);

    QCOMPARE(tickAt(after), warns);

    QCOMPARE(shown(), (ShownClock{lesson, minute, dayBar, lessonBar}));
}

// With an empty editor every tick fails. The ticks come a thousand times faster than the clock's,
// each a second later on the clock, so an hour of ticks takes seconds, and each error box stays
// open for a while as a person's would.
void ClockOverTimeTest::anHourOfFailingTicksOpensOneBoxAtATimeInFlatMemory() {
    window_ = fakes_->OpenWindow(); // No "data.txt", so the editor is empty.
    fakes_->Boxes.WhileErrorBoxOpen = [] {
        QEventLoop box; // A modal box's own loop, which goes on running the timer.
        QTimer::singleShot(100, &box, &QEventLoop::quit);
        box.exec();
    };
    const auto failingTicks = [this] { return fakes_->Clock.Readings; };
    find<QAction>("N2")->trigger();
    const testing::TickStorm storm(*window_);

    QVERIFY(storm.RunUntil([&] { return failingTicks() >= 600; }, std::chrono::minutes(1)));
    const long peakAfterTenMinutes = testing::PeakResidentKilobytes();
    QVERIFY(storm.RunUntil([&] { return failingTicks() >= 3600; }, std::chrono::minutes(2)));
    const long peakAfterAnHour = testing::PeakResidentKilobytes();
    qInfo("%lld failing ticks, %lld error boxes; peak RSS %ld kB after 600 ticks, %ld kB after 3600",
          static_cast<long long>(failingTicks()), static_cast<long long>(fakes_->Boxes.Errors.size()),
          peakAfterTenMinutes, peakAfterAnHour);

    QCOMPARE(fakes_->Boxes.MostOpenErrorBoxes, 1);
    QVERIFY(find<QTimer>("tmr1")->isActive());
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back on purpose; there, its leak check stands in for this.
    QVERIFY2(peakAfterAnHour - peakAfterTenMinutes < 256, "memory grew under the failing ticks");
#endif
}

} // namespace urokolad

QTEST_MAIN(urokolad::ClockOverTimeTest)
#include "ClockOverTimeTest.moc"
