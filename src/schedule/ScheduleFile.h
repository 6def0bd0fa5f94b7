// The schedule file "data.txt": the table's byte image, 21420 bytes with no header, read once at
// start-up and rewritten whole by the save command.
#pragma once

#include "FileCalls.h"
#include "InOutError.h"
#include "ScheduleTable.h"
#include "ScheduleView.h"
#include "Selection.h"

#include <string>

namespace urokolad {

inline const std::string ScheduleFileName = "data.txt";

// Reads up to 21420 bytes into the table from its first byte on; a shorter file leaves the rest of
// the table as it was, a longer one is read no further, and a failed read is not reported. Gives
// false, after telling the user that there is no schedule, when the file cannot be opened for
// reading or is a folder; the table is then untouched. A read-only file loads.
bool LoadScheduleFile(TScheduleTable& table, ScheduleView& view, const std::string& path = ScheduleFileName);

// Replaces the file with the table's bytes, crash-safe, and then tells the user it is saved.
// Throws EInOutError; the file is then as it was and no message is shown.
void SaveScheduleFile(const TScheduleTable& table, ScheduleView& view,
                      const std::string& path = ScheduleFileName);
void SaveScheduleFile(const TScheduleTable& table, ScheduleView& view, const std::string& path,
                      FileCalls& files);

// The save command: the file gets what the user sees, so the shown day goes into the table first
// when it was edited (an unedited day is left byte for byte as loaded). A failed save leaves the
// table as it was.
void SaveScheduleWithShownDay(TScheduleTable& table, const TSelection& selection, ScheduleView& view,
                              const std::string& path = ScheduleFileName);
void SaveScheduleWithShownDay(TScheduleTable& table, const TSelection& selection, ScheduleView& view,
                              const std::string& path, FileCalls& files);

} // namespace urokolad
