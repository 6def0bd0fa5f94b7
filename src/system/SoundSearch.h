// SPDX-License-Identifier: GPL-3.0-or-later
// Where a sound's file is found: in the working folder, as schools keep their own sounds there,
// then in the folders of the program's bundled sounds in turn.
#pragma once

#include <QString>
#include <QStringList>

namespace urokolad {

// The file's absolute path, or an empty text where no folder has it.
QString FindSound(const QString& name, const QStringList& bundledSoundsFolders);

} // namespace urokolad
