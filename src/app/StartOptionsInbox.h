// SPDX-License-Identifier: GPL-3.0-or-later
// The one inbox for start options: the command line's, and those that later starts hand over.
// They are carried out in the order they came, once the window is there and no box is open, so a
// box's answer comes first. A later start's options bring the window to the front as they come and
// switch the schedule type as the menu does, with its sound; the command line's switch it silently.
#pragma once

#include "app/CommandLine.h"
#include "ui/MainWindow.h"

#include <QObject>

#include <vector>

namespace urokolad {

enum class StartOptionsFrom { CommandLine, LaterStart };

class StartOptionsInbox : public QObject {
public:
    void post(const StartOptions& options, StartOptionsFrom from);
    // Carries out what waits, and from then on what comes, on the window.
    void deliverTo(MainWindow& window);

private:
    struct Letter {
        StartOptions options;
        StartOptionsFrom from;
    };

    void carryOutWaiting();

    MainWindow* window_ = nullptr;
    std::vector<Letter> waiting_;
};

} // namespace urokolad
