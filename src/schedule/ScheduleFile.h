// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule file "data.txt": the table's byte image, 21420 bytes with no header, read whole at
// start-up and whenever someone else has changed it, and rewritten whole by the save command.
// Bytes only: telling the user is the caller's.
#pragma once

#include "schedule/InOutError.h"
#include "schedule/ScheduleTable.h"

#include <optional>
#include <string>

namespace urokolad {

// The system's file calls, in the shape of the platform's own: FileCalls.h in its folder.
class FileCalls;

inline const std::string ScheduleFileName = "data.txt";

// The schedule file as a reader finds it: its first 21420 bytes, fewer for a shorter file, or no
// file at all. What lies past those bytes is never read, so it is no part of the comparison.
struct ScheduleFileContent {
    bool Exists = false;
    std::string Bytes;

    friend bool operator==(const ScheduleFileContent&, const ScheduleFileContent&) = default;
};

// No file, or a folder of that name, reads as one that does not exist. Throws EInOutError when the
// file is there but cannot be read. A read-only file reads. Safe from any thread.
ScheduleFileContent ReadScheduleFile(const std::string& path, FileCalls& files);

// The same for a look that will come again: nothing when the file is there but cannot be read now.
std::optional<ScheduleFileContent> LookAtScheduleFile(const std::string& path, FileCalls& files);

// The table that a start-up makes of the content: its bytes from the table's first on, and zeros
// after them.
TScheduleTable TableOf(const ScheduleFileContent& content);
// What the file holds once the table is saved.
ScheduleFileContent ContentOf(const TScheduleTable& table);

// Reads up to 21420 bytes into the table from its first byte on; a shorter file leaves the rest of
// the table as it was, a longer one is read no further. Gives false when there is no file (or a
// folder of that name); the table is then untouched. Throws EInOutError, again with the table
// untouched, when the file is there but cannot be read. A read-only file loads.
bool LoadScheduleFile(TScheduleTable& table, const std::string& path, FileCalls& files);

// Replaces the file with the table's bytes, crash-safe where the folder allows it. Throws
// EInOutError; the file is then as it was.
void SaveScheduleFile(const TScheduleTable& table, const std::string& path, FileCalls& files);

} // namespace urokolad
