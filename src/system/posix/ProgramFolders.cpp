// SPDX-License-Identifier: GPL-3.0-or-later
// The program's folders on Linux: the sounds beside the program in a build, in the data folder once
// installed; Qt's translations where Qt itself was installed.
#include "system/ProgramFolders.h"

#include "BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace urokolad {

// The installed sounds are found relative to the program, so that an installation can move, as an
// unpacked package does.
QStringList BundledSoundsFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {
        programFolder.filePath(QStringLiteral("sounds")),
        QDir::cleanPath(programFolder.filePath(QString::fromUtf8(BuildInfo::InstalledSoundsFromProgram)))};
}

QString ToolkitTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

} // namespace urokolad
