// SPDX-License-Identifier: GPL-3.0-or-later
// The classic form's sans face, which differs between systems, one file per platform. On Windows
// "MS Sans Serif" is a bitmap font of a few fixed sizes that no scale factor smooths, so the window
// asks for "Microsoft Sans Serif", Windows' outline face with the same metrics; Linux has neither,
// and the old name is taken to a face of the same width there.
#pragma once

#include <QString>

namespace urokolad {

// The family that the window's sans texts ask for.
QString SansSerifFamily();

// Points the sans family at a face that the system has, where it needs pointing; once, before the
// window is made.
void SubstituteSansSerifFace();

} // namespace urokolad
