// SPDX-License-Identifier: GPL-3.0-or-later
// Where this copy's schedule lies: the data.txt of the folder that it runs in. Start-up works it out
// once, after the command line's folder has been entered, and hands it to all that reach the file:
// the running copy's claim, the editor, the watch and its looks, and the restart after an upgrade.
#pragma once

#include <QString>

#include <string>

namespace urokolad {

struct ScheduleLocation {
    // The folder the program runs in, by its full path: the restart starts the program in it again.
    QString Folder;
    // The file as the file calls, the editor and the watch are given it: its name alone, relative to
    // the folder, which stays the working folder while the program runs. They reach it through the
    // working folder as they always have, so that the save's temporary files, and the kind of folder
    // that the watch's period follows, come out of the same name on either system.
    std::string File;
};

// The schedule of the working folder, as it is now.
ScheduleLocation ScheduleOfWorkingFolder();

// The file by its full path, as the running copy's name is made of it.
QString FullPath(const ScheduleLocation& schedule);

} // namespace urokolad
