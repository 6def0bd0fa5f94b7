// SPDX-License-Identifier: GPL-3.0-or-later
// libjpeg reports a fatal error through a callback that must not return; it jumps back to the
// decode here, which then gives a null image. Only plain C values live across the jump.
#include "ui/controls/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace urokolad {
namespace {

struct ErrorJump {
    jpeg_error_mgr Manager; // First, so that libjpeg's pointer to it is a pointer to this.
    std::jmp_buf Jump;
};

[[noreturn]] void JumpOnError(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<ErrorJump*>(decoder->err)->Jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Decodes into `image`, which the caller owns, so nothing with a destructor is skipped by a jump.
bool DecodeInto(std::span<const char> bytes, QImage& image) {
    jpeg_decompress_struct decoder{};
    ErrorJump error{};
    decoder.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = JumpOnError;
    error.Manager.output_message = IgnoreMessage;
    if (setjmp(error.Jump) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    image = QImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                   QImage::Format_RGB888);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

} // namespace

QImage DecodeJpeg(std::span<const char> bytes) {
    QImage image;
    if (!DecodeInto(bytes, image)) {
        return {};
    }
    return image;
}

} // namespace urokolad
