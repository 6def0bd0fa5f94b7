// SPDX-License-Identifier: GPL-3.0-or-later
// A file's stamp from GetFileAttributesExW, times in the file system's 100-nanosecond steps. A file
// renamed over another is a file created anew, so its creation time stands in for the POSIX
// metadata time.
#include "system/FileStamp.h"

#include <windows.h>

namespace urokolad {
namespace {

std::int64_t Ticks(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

} // namespace

FileStamp StampOf(const QString& path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (!::GetFileAttributesExW(reinterpret_cast<const wchar_t*>(path.utf16()), GetFileExInfoStandard,
                                &attributes)) {
        return {};
    }
    const auto size = static_cast<std::int64_t>((static_cast<std::uint64_t>(attributes.nFileSizeHigh) << 32) |
                                                attributes.nFileSizeLow);
    return {true, size, Ticks(attributes.ftLastWriteTime), Ticks(attributes.ftCreationTime), 0};
}

} // namespace urokolad
