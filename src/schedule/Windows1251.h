// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the program's UTF-8 texts and the Windows-1251 bytes of the schedule file.
#pragma once

#include <string>
#include <string_view>

namespace urokolad {

// Every character that Windows-1251 cannot hold, and every byte of malformed UTF-8, becomes "?".
std::string EncodeWindows1251(std::string_view utf8Text);

// A bijection on all 256 byte values: 0x98, undefined in Windows-1251, decodes to U+0098, so that
// decoding a slot and encoding the result gives back the very same bytes.
std::string DecodeWindows1251(std::string_view windows1251Bytes);

} // namespace urokolad
