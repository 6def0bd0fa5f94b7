// SPDX-License-Identifier: GPL-3.0-or-later
// The sans face on Windows: the outline face that every Windows since 2000 has, which scales
// smoothly at 125 % and 150 % where the bitmap "MS Sans Serif" cannot.
#include "ui/SansSerifFace.h"

namespace urokolad {

QString SansSerifFamily() { return QStringLiteral("Microsoft Sans Serif"); }

void SubstituteSansSerifFace() {} // Windows has the face itself.

} // namespace urokolad
