// Boxes, sounds, a sleep inhibitor and a clock for the window tests: the boxes, sounds and
// inhibitor record what they were asked to show, play and hold, the clock tells the time it is set
// to and counts its readings. WindowFakes holds them with a folder of the test's own for
// "data.txt", and makes a window over them. The tests find
// the window's controls by their objectNames, as a script or a screen reader does.
#pragma once

#include "FileCalls.h"
#include "clock/TimeOfDay.h"
#include "system/SleepInhibitor.h"
#include "system/SoundPlayer.h"
#include "system/WallClock.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

namespace urokolad::testing {

class RecordingBoxes : public MessageBoxes {
public:
    void ShowInformation(const QString& message) override { information << message; }

    void ShowError(const QString& message) override {
        errors << message;
        ++openErrorBoxes;
        mostOpenErrorBoxes = std::max(mostOpenErrorBoxes, openErrorBoxes);
        if (whileErrorBoxOpen) {
            whileErrorBoxOpen();
        }
        --openErrorBoxes;
    }

    QStringList information;
    QStringList errors;
    int openErrorBoxes = 0;
    int mostOpenErrorBoxes = 0;
    std::function<void()> whileErrorBoxOpen; // Runs as the event loop of an open error box would.
};

class RecordingSounds : public SoundPlayer {
public:
    void Play(const QString& soundName) override { played << soundName; }

    QStringList played;
};

// Whether the computer is kept awake, and how often it was asked to be.
class RecordingSleepInhibitor : public SleepInhibitor {
public:
    void KeepAwake() override {
        awake = true;
        ++keepAwakeCalls;
    }
    void AllowSleep() override { awake = false; }

    bool awake = false;
    int keepAwakeCalls = 0;
};

// The clock is read once a tick, so its readings count the ticks. Each reading moves it on by a
// step, a second unless a test sets another, so that every tick shows a second of its own however
// fast the ticks come.
class SetClock : public WallClock {
public:
    double TimeOfDay() const override {
        ++readings;
        const double reading = timeOfDay;
        timeOfDay = TimeOfDayFromMilliseconds(MillisecondsSinceMidnight(timeOfDay) + stepPerReading);
        return reading;
    }
    int Weekday() const override { return weekday; }

    mutable double timeOfDay = 0;
    int weekday = 2;
    std::int64_t stepPerReading = 1000; // Milliseconds; a second, as between two ticks.
    mutable int readings = 0;
};

struct WindowFakes {
    QString SchedulePath() const { return folder.filePath(QStringLiteral("data.txt")); }
    // Runs the window's start-up, which reads "data.txt" if it is there.
    std::unique_ptr<MainWindow> OpenWindow() {
        return std::make_unique<MainWindow>(
            WindowServices{boxes, sounds, sleep, clock, *files, SchedulePath().toStdString()});
    }

    QTemporaryDir folder;
    RecordingBoxes boxes;
    RecordingSounds sounds;
    RecordingSleepInhibitor sleep;
    SetClock clock;
    std::unique_ptr<FileCalls> files = SystemFileCalls();
};

// A control of the window by its objectName.
template <typename Control = QWidget> Control* Find(QObject& window, const QString& name) {
    return window.findChild<Control*>(name);
}

// One tick of the clock, as the timer "tmr1" gives it, whether the clock is on or not.
inline void Tick(QObject& window) {
    QMetaObject::invokeMethod(Find<QTimer>(window, QStringLiteral("tmr1")), "timeout");
    QCoreApplication::sendPostedEvents();
}

// Ticks as "tmr1" gives them, every millisecond while the storm lasts, in whatever event loop is
// running, a box's included.
class TickStorm {
public:
    explicit TickStorm(QObject& window) {
        QTimer* clockTimer = Find<QTimer>(window, QStringLiteral("tmr1"));
        QObject::connect(&storm_, &QTimer::timeout, clockTimer,
                         [clockTimer] { QMetaObject::invokeMethod(clockTimer, "timeout"); });
        storm_.start(1);
    }

private:
    QTimer storm_;
};

} // namespace urokolad::testing
