// SPDX-License-Identifier: GPL-3.0-or-later
// The program's folders on Windows: everything it brings lies beside the program, as the installer
// and the portable folder lay it out, with Qt's translations in "translations" there.
#include "system/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace urokolad {

QStringList BundledSoundsFolders() { return {QCoreApplication::applicationDirPath()}; }

QString ToolkitTranslationsFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}

} // namespace urokolad
