// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out start options as the window's commands, in turn.
#include "app/StartOptionsInbox.h"

#include <QApplication>

#include <utility>

namespace urokolad {

void StartOptionsInbox::post(const StartOptions& options, StartOptionsFrom from) {
    waiting_.push_back({options, from});
    if (window_ == nullptr) {
        return;
    }
    if (from == StartOptionsFrom::LaterStart) {
        window_->comeToFront();
    }
    carryOutWaiting();
}

void StartOptionsInbox::deliverTo(MainWindow& window) {
    window_ = &window;
    carryOutWaiting();
}

// The schedule type first, then the clock, each as its command runs.
void StartOptionsInbox::carryOutWaiting() {
    if (QWidget* box = QApplication::activeModalWidget()) {
        connect(box, &QObject::destroyed, this, &StartOptionsInbox::carryOutWaiting,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    for (const auto& [options, from] : std::exchange(waiting_, {})) {
        if (options.scheduleType) {
            window_->chooseScheduleType(*options.scheduleType, from == StartOptionsFrom::LaterStart
                                                                   ? TypeSwitchSound::Played
                                                                   : TypeSwitchSound::Silent);
        }
        if (options.clockOn) {
            window_->switchClockOnIfOff();
        }
    }
}

} // namespace urokolad
