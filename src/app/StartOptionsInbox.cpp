// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out start options as the window's commands, in turn.
#include "app/StartOptionsInbox.h"

#include <QApplication>

#include <utility>

namespace urokolad {

void StartOptionsInbox::post(const StartOptions& options) {
    waiting_.push_back(options);
    if (window_ == nullptr) {
        return;
    }
    window_->comeToFront();
    carryOutWaiting();
}

void StartOptionsInbox::deliverTo(MainWindow& window) {
    window_ = &window;
    carryOutWaiting();
}

// The bell offset first, then the schedule type, then the clock, each as its command runs.
void StartOptionsInbox::carryOutWaiting() {
    if (QWidget* box = QApplication::activeModalWidget()) {
        connect(box, &QObject::destroyed, this, &StartOptionsInbox::carryOutWaiting,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    for (const StartOptions& options : std::exchange(waiting_, {})) {
        if (options.BellOffset) {
            window_->setBellOffset(*options.BellOffset);
        }
        if (options.ScheduleType) {
            window_->chooseScheduleType(*options.ScheduleType);
        }
        if (options.ClockOn) {
            window_->switchClockOnIfOff();
        }
    }
}

} // namespace urokolad
