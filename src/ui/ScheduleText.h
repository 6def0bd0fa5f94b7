// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's texts as the window's strings and back. The core holds its texts as UTF-8 in
// standard strings, and the schedule file holds Windows-1251; every crossing between those and
// Qt's strings goes through here.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace urokolad {

QString FromUtf8(std::string_view text);
std::string ToUtf8(const QString& text);

// The text as the schedule file would give it back: a character that Windows-1251 cannot hold
// becomes "?".
QString ThroughWindows1251(const QString& text);

// One Windows-1251 byte per character, "?" for a character it cannot hold, and back.
std::string ToWindows1251(const QString& text);
QString FromWindows1251(std::string_view bytes);

} // namespace urokolad
