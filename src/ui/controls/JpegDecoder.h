// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a baseline JPEG held in memory with libjpeg.
//
// The program decodes its four button pictures itself rather than through Qt's image plugins: it is
// the one JPEG path on every platform (the Windows build links the same libjpeg-turbo, and its Qt
// is built without the JPEG plugin), and it spares start-up the search for and load of a plugin.
#pragma once

#include <QImage>

#include <span>

namespace urokolad {

// A null image when the bytes are no JPEG that libjpeg can decode.
QImage DecodeJpeg(std::span<const char> bytes);

} // namespace urokolad
