// SPDX-License-Identifier: GPL-3.0-or-later
// What one request for a file's attributes tells of it: whether it is there, its size and times,
// and on POSIX systems its inode. A check that compares two stamps costs one small round trip on
// a share; only a changed stamp has the file read. One file per platform, over its own call, since
// the toolkit's file information turns each time into local time, which costs more than the call.
#pragma once

#include <QString>

#include <cstdint>

namespace urokolad {

struct FileStamp {
    bool Exists = false;
    std::int64_t Size = 0;
    std::int64_t Modified = 0;        // In the system's own units.
    std::int64_t MetadataChanged = 0; // Changed by a replacement even where Size and Modified are not.
    std::uint64_t FileId = 0;         // The inode, where the system has one; 0 otherwise.

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// A file that is not there, or cannot be asked about, has the stamp of no file.
FileStamp StampOf(const QString& path);

} // namespace urokolad
