// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the sans texts ask for "Microsoft Sans Serif", the outline face, not the bitmap "MS Sans
// Serif", which no scale factor smooths; the fields and the lesson take Windows' own outline faces
// as they are. Under Wine these are whatever stands in for them there.
#include "ui/FaceCases.h"

namespace urokolad::testing {

std::vector<FaceCase> FaceCases() {
    const QString sans = QStringLiteral("Microsoft Sans Serif");
    return {
        {"Form1", sans, {}},
        {"lblDen", sans, {}},
        {"lbl1", sans, {}},
        {"edt1", QStringLiteral("Courier New"), {}},
        {"lbllurok", QStringLiteral("Times New Roman"), {}},
        {"lblchas", QStringLiteral("Times New Roman"), {}},
    };
}

} // namespace urokolad::testing
