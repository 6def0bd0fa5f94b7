// SPDX-License-Identifier: GPL-3.0-or-later
// The one inbox for the start options that later starts hand over; the command line's own are the
// window's start-up. They are carried out in the order they came, once the window is there and no
// box is open, so a box's answer comes first. Each brings the window to the front as it comes and
// switches the schedule type as the menu does, with its sound.
#pragma once

#include "app/CommandLine.h"
#include "ui/MainWindow.h"

#include <QObject>

#include <vector>

namespace urokolad {

class StartOptionsInbox : public QObject {
    Q_OBJECT

public:
    void post(const StartOptions& options);
    // Carries out what waits, and from then on what comes, on the window.
    void deliverTo(MainWindow& window);

private:
    void carryOutWaiting();

    MainWindow* window_ = nullptr;
    std::vector<StartOptions> waiting_;
};

} // namespace urokolad
