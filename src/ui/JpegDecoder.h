// Decoding a baseline JPEG held in memory with libjpeg.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace urokolad {

// A null image when the bytes are no JPEG that libjpeg can decode.
QImage DecodeJpeg(QByteArrayView bytes);

} // namespace urokolad
