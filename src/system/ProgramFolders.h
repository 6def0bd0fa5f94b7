// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds what it brings with it, one file per platform: its bundled sounds and
// Qt's translations.
#pragma once

#include <QString>
#include <QStringList>

namespace urokolad {

// In the order they are searched, after the working directory.
QStringList BundledSoundsFolders();
QString ToolkitTranslationsFolder();

} // namespace urokolad
