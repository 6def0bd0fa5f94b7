// Loading and saving the schedule file.
#include "ScheduleFile.h"

#include "FileReplacement.h"

#include <fcntl.h>
#include <span>
#include <type_traits>

namespace urokolad {
namespace {

static_assert(std::is_trivially_copyable_v<TScheduleTable>, "the table is read and written as raw bytes");

bool IsFolder(FileCalls& files, int descriptor) {
    struct stat status {};
    return files.FileStatus(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

void ReadAvailableBytes(FileCalls& files, int descriptor, std::span<char> destination) {
    std::size_t filled = 0;
    while (filled < destination.size()) {
        const ssize_t count =
            files.Read(descriptor, destination.data() + filled, destination.size() - filled);
        if (count <= 0) {
            return;
        }
        filled += static_cast<std::size_t>(count);
    }
}

} // namespace

bool LoadScheduleFile(TScheduleTable& table, const std::string& path, FileCalls& files) {
    // Opened for reading only: a read-only schedule must load, not look missing.
    const int descriptor = files.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (descriptor < 0) {
        return false;
    }
    const bool loads = !IsFolder(files, descriptor);
    if (loads) {
        ReadAvailableBytes(files, descriptor, std::span(reinterpret_cast<char*>(&table), sizeof table));
    }
    files.Close(descriptor);
    return loads;
}

void SaveScheduleFile(const TScheduleTable& table, const std::string& path, FileCalls& files) {
    ReplaceFileContent(files, path, std::span(reinterpret_cast<const char*>(&table), sizeof table));
}

} // namespace urokolad
