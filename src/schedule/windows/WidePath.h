// SPDX-License-Identifier: GPL-3.0-or-later
// The program's UTF-8 paths as the UTF-16 of Windows' own calls.
#pragma once

#include <string>

namespace urokolad {

// A byte that is not UTF-8 becomes U+FFFD, as the system itself converts.
std::wstring WidePath(const std::string& path);

} // namespace urokolad
