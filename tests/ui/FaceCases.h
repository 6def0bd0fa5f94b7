// SPDX-License-Identifier: GPL-3.0-or-later
// The faces that the window's texts ask for and are drawn in, one table per platform, for the
// body that both systems share (SansSerifFaceTest.cpp).
#pragma once

#include <QString>

#include <vector>

namespace urokolad::testing {

struct FaceCase {
    const char* Control; // The objectName: the window's own font, which the rest inherit, or a text.
    QString AskedFamily;
    QString DrawnFamily; // Empty where any outline face of the system may stand in.
};

std::vector<FaceCase> FaceCases();

} // namespace urokolad::testing
