// SPDX-License-Identifier: GPL-3.0-or-later
// The sans face on Linux: the classic name, taken to Liberation Sans, the metric twin of Arial that
// the package depends on, as the other two classic faces resolve to Liberation's too.
#include "ui/SansSerifFace.h"

#include <QFont>

namespace urokolad {

QString SansSerifFamily() { return QStringLiteral("MS Sans Serif"); }

void SubstituteSansSerifFace() {
    QFont::insertSubstitution(SansSerifFamily(), QStringLiteral("Liberation Sans"));
}

} // namespace urokolad
