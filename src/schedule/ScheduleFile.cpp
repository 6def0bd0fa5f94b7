// Loading and saving the schedule file.
#include "schedule/ScheduleFile.h"

#include "schedule/FileContent.h"

#include <span>
#include <type_traits>

namespace urokolad {

static_assert(std::is_trivially_copyable_v<TScheduleTable>, "the table is read and written as raw bytes");

bool LoadScheduleFile(TScheduleTable& table, const std::string& path, FileCalls& files) {
    return ReadFileStart(files, path, std::span(reinterpret_cast<char*>(&table), sizeof table));
}

void SaveScheduleFile(const TScheduleTable& table, const std::string& path, FileCalls& files) {
    ReplaceFileContent(files, path, std::span(reinterpret_cast<const char*>(&table), sizeof table));
}

} // namespace urokolad
