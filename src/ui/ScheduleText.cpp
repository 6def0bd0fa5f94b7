// SPDX-License-Identifier: GPL-3.0-or-later
// Converting between the core's UTF-8, the file's Windows-1251 and Qt's strings.
#include "ui/ScheduleText.h"

#include "schedule/Windows1251.h"

namespace urokolad {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) { return text.toStdString(); }

QString ThroughWindows1251(const QString& text) { return FromWindows1251(ToWindows1251(text)); }

std::string ToWindows1251(const QString& text) { return EncodeWindows1251(ToUtf8(text)); }

QString FromWindows1251(std::string_view bytes) { return FromUtf8(DecodeWindows1251(bytes)); }

} // namespace urokolad
