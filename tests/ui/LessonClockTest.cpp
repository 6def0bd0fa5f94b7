// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's run without a window: a LessonClock over a view that records what it is shown, the
// recording sounds and sleep inhibitor, a wall clock set by the test, and the failure reporting
// over recording boxes. The ticks come as the timer "tmr1" gives them.
#include "ui/LessonClock.h"

#include "clock/TimeOfDay.h"
#include "clock/TimeText.h"
#include "fixtures/Days.h"
#include "fixtures/WindowFakes.h"

#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(urokolad::TDaySheet)

namespace urokolad {
namespace {

using testing::ExampleDay;
using testing::WithTimes;

// Everything the clock showed, in order.
class RecordingClockView : public LessonClockView {
public:
    void ShowClock(const TClockDisplay& display) override { Displays.push_back(display); }
    void ShowBarScales(const BarScales& scales) override { ScalesShown.push_back(scales); }
    void ShowClockOn(bool on) override { OnShown.push_back(on); }

    std::vector<TClockDisplay> Displays;
    std::vector<BarScales> ScalesShown;
    std::vector<bool> OnShown;
};

// The scales as "day, lesson", so that a mismatch names both.
QString ScalesText(const BarScales& scales) {
    return QStringLiteral("%1, %2").arg(scales.DayScale).arg(scales.LessonScale);
}

// The display as "day bar | lesson | lesson bar | minute", so that a mismatch shows every field.
QString DisplayText(const TClockDisplay& display) {
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(display.DayBar)
        .arg(QString::fromStdString(display.LessonText))
        .arg(display.LessonBar)
        .arg(QString::fromStdString(display.MinuteText));
}

const QString NotifySound = QStringLiteral("notify.wav");

} // namespace

class LessonClockTest : public QObject {
    Q_OBJECT

private:
    // The clock over the example day, as the window makes it.
    struct ClockUnderTest {
        testing::RecordingBoxes Boxes;
        testing::RecordingSounds Sounds;
        testing::RecordingSleepInhibitor Sleep;
        testing::SetClock WallClock;
        RecordingClockView View;
        FailureReporter Failures{Boxes};
        TDaySheet ShownDay = ExampleDay();
        std::vector<std::chrono::sys_days> DatesFollowed;
        LessonClock Clock{nullptr,
                          {Sounds, Sleep, WallClock},
                          View,
                          Failures,
                          {[this] { return ShownDay; },
                           [this](std::chrono::sys_days date) { DatesFollowed.push_back(date); }}};
    };

    void setTime(int hours, int minutes, int seconds = 0, int milliseconds = 0) {
        under_->WallClock.TimeOfDay = TimeOfDay(hours, minutes, seconds, milliseconds);
    }
    void tick() { testing::Tick(under_->Clock); }
    QTimer* timer() { return testing::Find<QTimer>(under_->Clock, QStringLiteral("tmr1")); }
    QString lastShown() { return DisplayText(under_->View.Displays.back()); }

    std::unique_ptr<ClockUnderTest> under_;

private slots:
    void init() {
        under_ = std::make_unique<ClockUnderTest>();
        setTime(7, 0);
    }
    void cleanup() { under_.reset(); }

    void theWarningSoundsOncePerLessonAtItsMinute_data();
    void theWarningSoundsOncePerLessonAtItsMinute();
    void theBarScalesAreSetFromTheDayAndPushedToTheView_data();
    void theBarScalesAreSetFromTheDayAndPushedToTheView();
    void aFailingScaleLeavesTheScalesBeforeItPushed_data();
    void aFailingScaleLeavesTheScalesBeforeItPushed();
    void theTicksKeepToTheWallClocksWholeSeconds();
    void switchingOnDoesNotRestartARunningClock();
    void theComputerIsKeptAwakeWhileTheClockIsOn();
    void switchingOffClearsTheLessonAndKeepsTheDayBar();
    void aTickLeftQueuedAfterSwitchingOffDoesNothing();
    void eachTickHandsOverTheBellsDateAndRestsAtTheWeekend_data();
    void eachTickHandsOverTheBellsDateAndRestsAtTheWeekend();
};

// The example day's first lesson is 45 minutes long, so the warning falls due in each lesson's
// 35th minute.
void LessonClockTest::theWarningSoundsOncePerLessonAtItsMinute_data() {
    QTest::addColumn<QStringList>("ticks"); // Times of day; "arm" arms the warning as start-up does.
    QTest::addColumn<int>("warnings");

    QTest::newRow("a minute before its minute") << QStringList{"8:34", "8:34:59"} << 0;
    QTest::newRow("at its minute") << QStringList{"8:35"} << 1;
    QTest::newRow("at every second of its minute") << QStringList{"8:35", "8:35:01", "8:35:59"} << 1;
    QTest::newRow("a minute later, no second warning") << QStringList{"8:35", "8:36"} << 1;
    QTest::newRow("the next lesson's, armed by the break") << QStringList{"8:35", "8:50", "9:30"} << 2;
    QTest::newRow("again once armed as at start-up") << QStringList{"8:35", "arm", "8:35:30"} << 2;
    QTest::newRow("not late, after a wake past its minute") << QStringList{"8:20", "8:36"} << 0;
    QTest::newRow("once, with the clock stepped back over it")
        << QStringList{"8:35", "8:34:30", "8:35", "8:35:30"} << 1;
}

void LessonClockTest::theWarningSoundsOncePerLessonAtItsMinute() {
    QFETCH(QStringList, ticks);
    QFETCH(int, warnings);

    for (const QString& step : ticks) {
        if (step == QStringLiteral("arm")) {
            under_->Clock.armWarning();
            continue;
        }
        under_->WallClock.TimeOfDay = ParseTimeText(step.toStdString());
        tick();
    }

    QStringList expected;
    for (int warning = 0; warning < warnings; ++warning) {
        expected << NotifySound;
    }
    QCOMPARE(under_->Sounds.Played, expected);
    QVERIFY(under_->Boxes.Errors.isEmpty());
}

void LessonClockTest::theBarScalesAreSetFromTheDayAndPushedToTheView_data() {
    QTest::addColumn<TDaySheet>("day");
    QTest::addColumn<QString>("scales");

    QTest::newRow("the example day") << ExampleDay() << "380, 45";
    QTest::newRow("a shorter first lesson") << WithTimes(ExampleDay(), 1, "8:00", "8:40") << "380, 40";
    QTest::newRow("a later last lesson") << WithTimes(ExampleDay(), 7, "13:35", "14:40") << "400, 45";
    QTest::newRow("a later first lesson") << WithTimes(ExampleDay(), 1, "8:30", "9:00") << "350, 30";
}

// The view is shown the initial scales as the clock is made, and each new pair as it is set.
void LessonClockTest::theBarScalesAreSetFromTheDayAndPushedToTheView() {
    QFETCH(TDaySheet, day);
    QFETCH(QString, scales);
    QCOMPARE(under_->View.ScalesShown.size(), 1u);
    QCOMPARE(ScalesText(under_->View.ScalesShown.front()), QStringLiteral("100, 45"));

    under_->ShownDay = day;
    under_->Clock.setScalesFromShownDay();

    QCOMPARE(ScalesText(under_->View.ScalesShown.back()), scales);
}

void LessonClockTest::aFailingScaleLeavesTheScalesBeforeItPushed_data() {
    QTest::addColumn<TDaySheet>("day");
    QTest::addColumn<QString>("scales");
    QTest::addColumn<QString>("error");

    QTest::newRow("the day's scale fails: neither set")
        << WithTimes(ExampleDay(), 7, "13:35", "") << "100, 45"
        << "'' is not a valid time";
    QTest::newRow("the lesson's scale fails: the day's pushed")
        << WithTimes(ExampleDay(), 1, "8:00", "8:4S") << "380, 45"
        << "'8:4S' is not a valid time";
}

void LessonClockTest::aFailingScaleLeavesTheScalesBeforeItPushed() {
    QFETCH(TDaySheet, day);
    QFETCH(QString, scales);
    QFETCH(QString, error);
    under_->ShownDay = day;

    under_->Failures.Run([this] { under_->Clock.setScalesFromShownDay(); });

    QCOMPARE(under_->Boxes.Errors, QStringList{error});
    QCOMPARE(ScalesText(under_->View.ScalesShown.back()), scales);
}

// The timer's period, as the tick before it set it: the first tick at the next whole second, and
// again on the whole seconds when a tick came early or late.
void LessonClockTest::theTicksKeepToTheWallClocksWholeSeconds() {
    setTime(8, 34, 59, 300);
    under_->Clock.switchOn();
    QCOMPARE(timer()->interval(), 705);

    setTime(8, 34, 59, 990); // Early: still the second switched on in, so nothing is shown.
    tick();
    QCOMPARE(timer()->interval(), 15);
    QVERIFY(under_->View.Displays.empty());

    setTime(8, 35, 0, 5);
    tick();
    QCOMPARE(timer()->interval(), 1000);
    QCOMPARE(lastShown(), QStringLiteral("35 | Математика | 35 | 36"));
    QCOMPARE(under_->Sounds.Played, QStringList{NotifySound});

    setTime(8, 35, 1, 60); // Late.
    tick();
    QCOMPARE(timer()->interval(), 945);
    QCOMPARE(lastShown(), QStringLiteral("35 | Математика | 35 | 36"));
}

void LessonClockTest::switchingOnDoesNotRestartARunningClock() {
    under_->Clock.switchOn();
    QVERIFY(under_->Clock.isOn());
    QTest::qWait(300);
    const int remaining = timer()->remainingTime();

    under_->Clock.switchOn();

    QVERIFY2(timer()->remainingTime() <= remaining, "the period started again");
    QCOMPARE(under_->View.OnShown, (std::vector<bool>{true, true}));
}

void LessonClockTest::theComputerIsKeptAwakeWhileTheClockIsOn() {
    QVERIFY(!under_->Sleep.Awake);

    under_->Clock.switchOn();
    QVERIFY(under_->Sleep.Awake);
    under_->Clock.switchOff();
    QVERIFY(!under_->Sleep.Awake);
    under_->Clock.switchOn();
    QVERIFY(under_->Sleep.Awake);
    QCOMPARE(under_->Sleep.KeepAwakeCalls, 2);
}

void LessonClockTest::switchingOffClearsTheLessonAndKeepsTheDayBar() {
    setTime(8, 20);
    under_->Clock.switchOn();
    tick();
    QCOMPARE(lastShown(), QStringLiteral("20 | Математика | 20 | 21"));

    under_->Clock.switchOff();

    QVERIFY(!under_->Clock.isOn());
    QVERIFY(!timer()->isActive());
    QCOMPARE(lastShown(), QStringLiteral("20 |  | 0 | "));
    QCOMPARE(under_->View.OnShown.back(), false);
}

// The timer's timeout reaches the clock queued, so one may still wait when the clock goes off.
void LessonClockTest::aTickLeftQueuedAfterSwitchingOffDoesNothing() {
    setTime(8, 35, 0, 5);
    under_->Clock.switchOn();
    QMetaObject::invokeMethod(timer(), "timeout");
    under_->Clock.switchOff();
    const std::size_t shownBefore = under_->View.Displays.size();

    setTime(8, 35, 1, 60); // Late, so that a running clock would start its timer again.
    QCoreApplication::sendPostedEvents();

    QVERIFY(!timer()->isActive());
    QVERIFY(!under_->Sleep.Awake);
    QCOMPARE(under_->View.Displays.size(), shownBefore);
    QVERIFY(under_->Sounds.Played.isEmpty());
}

} // namespace urokolad

namespace urokolad {

void LessonClockTest::eachTickHandsOverTheBellsDateAndRestsAtTheWeekend_data() {
    QTest::addColumn<int>("weekday"); // The computer's.
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bellsWeekday");
    QTest::addColumn<bool>("rings");

    QTest::newRow("Friday") << 6 << "8:35" << 0 << 6 << true;
    QTest::newRow("Saturday") << 7 << "8:35" << 0 << 7 << false;
    QTest::newRow("Sunday") << 1 << "8:35" << 0 << 1 << false;
    QTest::newRow("Friday by a bell ahead") << 6 << "8:34:40" << 20 << 6 << true;
    QTest::newRow("Saturday by a bell ahead") << 6 << "23:59:50" << 20 << 7 << false;
}

// The weekend tick shows nothing at all, whatever the day shown, so that nobody reads a lesson
// into an empty school.
void LessonClockTest::eachTickHandsOverTheBellsDateAndRestsAtTheWeekend() {
    QFETCH(int, weekday);
    QFETCH(QString, time);
    QFETCH(int, offset);
    QFETCH(int, bellsWeekday);
    QFETCH(bool, rings);
    under_->Clock.setBellOffset(std::chrono::seconds(offset));
    under_->WallClock.Date = testing::DateOnWeekday(weekday);
    under_->WallClock.TimeOfDay = ParseTimeText(time.toStdString());

    tick();

    QCOMPARE(under_->DatesFollowed.size(), std::size_t{1});
    QCOMPARE(WeekdayNumber(under_->DatesFollowed.front()), bellsWeekday);
    QCOMPARE(under_->Sounds.Played.size(), rings ? 1 : 0);
    if (!rings) {
        QCOMPARE(lastShown(), QStringLiteral("0 |  | 0 | "));
    }
}

} // namespace urokolad

QTEST_MAIN(urokolad::LessonClockTest)
#include "LessonClockTest.moc"
