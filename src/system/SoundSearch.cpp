// SPDX-License-Identifier: GPL-3.0-or-later
// Looking a sound up by name.
#include "system/SoundSearch.h"

#include <QDir>
#include <QFileInfo>

namespace urokolad {

QString FindSound(const QString& name, const QStringList& bundledSoundsFolders) {
    for (const QString& folder : QStringList{QDir::currentPath()} + bundledSoundsFolders) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

} // namespace urokolad
