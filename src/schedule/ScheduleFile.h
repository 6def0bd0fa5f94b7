// The schedule file "data.txt": the table's byte image, 21420 bytes with no header, read once at
// start-up and rewritten whole by the save command. Bytes only: telling the user is the caller's.
#pragma once

#include "schedule/InOutError.h"
#include "schedule/ScheduleTable.h"

#include <string>

namespace urokolad {

// The system's file calls, in the shape of the platform's own: FileCalls.h in its folder.
class FileCalls;

inline const std::string ScheduleFileName = "data.txt";

// Reads up to 21420 bytes into the table from its first byte on; a shorter file leaves the rest of
// the table as it was, a longer one is read no further. Gives false when there is no file (or a
// folder of that name); the table is then untouched. Throws EInOutError, again with the table
// untouched, when the file is there but cannot be read. A read-only file loads.
bool LoadScheduleFile(TScheduleTable& table, const std::string& path, FileCalls& files);

// Replaces the file with the table's bytes, crash-safe where the folder allows it. Throws
// EInOutError; the file is then as it was.
void SaveScheduleFile(const TScheduleTable& table, const std::string& path, FileCalls& files);

} // namespace urokolad
