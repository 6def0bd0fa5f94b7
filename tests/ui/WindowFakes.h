// Boxes, sounds and a clock for the window tests: the boxes and sounds record what they were asked
// to show and play, the clock tells the time it is set to.
#pragma once

#include "ui/MessageBoxes.h"
#include "ui/SoundPlayer.h"
#include "ui/WallClock.h"

#include <QStringList>

#include <algorithm>
#include <functional>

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
    void Play(std::string_view soundName) override {
        played << QString::fromUtf8(soundName.data(), static_cast<qsizetype>(soundName.size()));
    }

    QStringList played;
};

class SetClock : public WallClock {
public:
    double TimeOfDay() const override { return timeOfDay; }
    int Weekday() const override { return weekday; }

    double timeOfDay = 0;
    int weekday = 2;
};

} // namespace urokolad::testing
