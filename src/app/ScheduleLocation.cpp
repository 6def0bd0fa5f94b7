// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the schedule in the working folder.
#include "app/ScheduleLocation.h"

#include "schedule/ScheduleFile.h"
#include "ui/ScheduleText.h"

#include <QDir>

namespace urokolad {

ScheduleLocation ScheduleOfWorkingFolder() { return {QDir::currentPath(), ScheduleFileName}; }

QString FullPath(const ScheduleLocation& schedule) {
    return QDir(schedule.Folder).filePath(FromUtf8(schedule.File));
}

} // namespace urokolad
