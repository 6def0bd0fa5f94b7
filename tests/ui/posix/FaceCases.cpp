// SPDX-License-Identifier: GPL-3.0-or-later
// Linux has none of the classic faces: the sans texts ask for "MS Sans Serif", which the program
// points at Liberation Sans, the face of the same width, and fontconfig gives the other two their
// Liberation faces of the same metrics.
#include "ui/FaceCases.h"

namespace urokolad::testing {

std::vector<FaceCase> FaceCases() {
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString liberationSans = QStringLiteral("Liberation Sans");
    return {
        {"Form1", sans, liberationSans},
        {"lblDen", sans, liberationSans},
        {"lbl1", sans, liberationSans},
        {"edt1", QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {"lbllurok", QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {"lblchas", QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    };
}

} // namespace urokolad::testing
