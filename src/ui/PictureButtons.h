// SPDX-License-Identifier: GPL-3.0-or-later
// The four picture buttons on the day editor's panel: previous weekday, next weekday, save and copy
// times, each running its command on a click.
#pragma once

#include <QWidget>

#include <functional>

namespace urokolad {

struct PictureButtonCommands {
    std::function<void()> PreviousDay;
    std::function<void()> NextDay;
    std::function<void()> Save;
    std::function<void()> CopyTimes;
};

void CreatePictureButtons(QWidget* panel, const PictureButtonCommands& commands);

} // namespace urokolad
