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
    void ShowClock(const TClockDisplay& display) override { displays.push_back(display); }
    void ShowBarScales(const BarScales& scales) override { scalesShown.push_back(scales); }
    void ShowClockOn(bool on) override { onShown.push_back(on); }

    std::vector<TClockDisplay> displays;
    std::vector<BarScales> scalesShown;
    std::vector<bool> onShown;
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
        testing::RecordingBoxes boxes;
        testing::RecordingSounds sounds;
        testing::RecordingSleepInhibitor sleep;
        testing::SetClock wallClock;
        RecordingClockView view;
        FailureReporter failures{boxes};
        TDaySheet shownDay = ExampleDay();
        std::vector<std::chrono::sys_days> datesFollowed;
        LessonClock clock{nullptr,
                          {sounds, sleep, wallClock},
                          view,
                          failures,
                          {[this] { return shownDay; },
                           [this](std::chrono::sys_days date) { datesFollowed.push_back(date); }}};
    };

    void SetTime(int hours, int minutes, int seconds = 0, int milliseconds = 0) {
        under_->wallClock.timeOfDay = TimeOfDay(hours, minutes, seconds, milliseconds);
    }
    void Tick() { testing::Tick(under_->clock); }
    QTimer* Timer() { return testing::Find<QTimer>(under_->clock, QStringLiteral("tmr1")); }
    QString LastShown() { return DisplayText(under_->view.displays.back()); }

    std::unique_ptr<ClockUnderTest> under_;

private slots:
    void init() {
        under_ = std::make_unique<ClockUnderTest>();
        SetTime(7, 0);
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

    for (const QString& tick : ticks) {
        if (tick == QStringLiteral("arm")) {
            under_->clock.armWarning();
            continue;
        }
        under_->wallClock.timeOfDay = ParseTimeText(tick.toStdString());
        Tick();
    }

    QStringList expected;
    for (int warning = 0; warning < warnings; ++warning) {
        expected << NotifySound;
    }
    QCOMPARE(under_->sounds.played, expected);
    QVERIFY(under_->boxes.errors.isEmpty());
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
    QCOMPARE(under_->view.scalesShown.size(), 1u);
    QCOMPARE(ScalesText(under_->view.scalesShown.front()), QStringLiteral("100, 45"));

    under_->shownDay = day;
    under_->clock.setScalesFromShownDay();

    QCOMPARE(ScalesText(under_->view.scalesShown.back()), scales);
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
    under_->shownDay = day;

    under_->failures.Run([this] { under_->clock.setScalesFromShownDay(); });

    QCOMPARE(under_->boxes.errors, QStringList{error});
    QCOMPARE(ScalesText(under_->view.scalesShown.back()), scales);
}

// The timer's period, as the tick before it set it: the first tick at the next whole second, and
// again on the whole seconds when a tick came early or late.
void LessonClockTest::theTicksKeepToTheWallClocksWholeSeconds() {
    SetTime(8, 34, 59, 300);
    under_->clock.switchOn();
    QCOMPARE(Timer()->interval(), 705);

    SetTime(8, 34, 59, 990); // Early: still the second switched on in, so nothing is shown.
    Tick();
    QCOMPARE(Timer()->interval(), 15);
    QVERIFY(under_->view.displays.empty());

    SetTime(8, 35, 0, 5);
    Tick();
    QCOMPARE(Timer()->interval(), 1000);
    QCOMPARE(LastShown(), QStringLiteral("35 | Математика | 35 | 36"));
    QCOMPARE(under_->sounds.played, QStringList{NotifySound});

    SetTime(8, 35, 1, 60); // Late.
    Tick();
    QCOMPARE(Timer()->interval(), 945);
    QCOMPARE(LastShown(), QStringLiteral("35 | Математика | 35 | 36"));
}

void LessonClockTest::switchingOnDoesNotRestartARunningClock() {
    under_->clock.switchOn();
    QVERIFY(under_->clock.isOn());
    QTest::qWait(300);
    const int remaining = Timer()->remainingTime();

    under_->clock.switchOn();

    QVERIFY2(Timer()->remainingTime() <= remaining, "the period started again");
    QCOMPARE(under_->view.onShown, (std::vector<bool>{true, true}));
}

void LessonClockTest::theComputerIsKeptAwakeWhileTheClockIsOn() {
    QVERIFY(!under_->sleep.awake);

    under_->clock.switchOn();
    QVERIFY(under_->sleep.awake);
    under_->clock.switchOff();
    QVERIFY(!under_->sleep.awake);
    under_->clock.switchOn();
    QVERIFY(under_->sleep.awake);
    QCOMPARE(under_->sleep.keepAwakeCalls, 2);
}

void LessonClockTest::switchingOffClearsTheLessonAndKeepsTheDayBar() {
    SetTime(8, 20);
    under_->clock.switchOn();
    Tick();
    QCOMPARE(LastShown(), QStringLiteral("20 | Математика | 20 | 21"));

    under_->clock.switchOff();

    QVERIFY(!under_->clock.isOn());
    QVERIFY(!Timer()->isActive());
    QCOMPARE(LastShown(), QStringLiteral("20 |  | 0 | "));
    QCOMPARE(under_->view.onShown.back(), false);
}

// The timer's timeout reaches the clock queued, so one may still wait when the clock goes off.
void LessonClockTest::aTickLeftQueuedAfterSwitchingOffDoesNothing() {
    SetTime(8, 35, 0, 5);
    under_->clock.switchOn();
    QMetaObject::invokeMethod(Timer(), "timeout");
    under_->clock.switchOff();
    const std::size_t shownBefore = under_->view.displays.size();

    SetTime(8, 35, 1, 60); // Late, so that a running clock would start its timer again.
    QCoreApplication::sendPostedEvents();

    QVERIFY(!Timer()->isActive());
    QVERIFY(!under_->sleep.awake);
    QCOMPARE(under_->view.displays.size(), shownBefore);
    QVERIFY(under_->sounds.played.isEmpty());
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
    under_->clock.setBellOffset(std::chrono::seconds(offset));
    under_->wallClock.date = testing::DateOnWeekday(weekday);
    under_->wallClock.timeOfDay = ParseTimeText(time.toStdString());

    Tick();

    QCOMPARE(under_->datesFollowed.size(), std::size_t{1});
    QCOMPARE(WeekdayNumber(under_->datesFollowed.front()), bellsWeekday);
    QCOMPARE(under_->sounds.played.size(), rings ? 1 : 0);
    if (!rings) {
        QCOMPARE(LastShown(), QStringLiteral("0 |  | 0 | "));
    }
}

} // namespace urokolad

QTEST_MAIN(urokolad::LessonClockTest)
#include "LessonClockTest.moc"
