// Loading and saving the schedule file.
#include "ScheduleFile.h"

#include "DaySheetOperations.h"
#include "FileReplacement.h"

#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace urokolad {
namespace {

static_assert(std::is_trivially_copyable_v<TScheduleTable>, "the table is read and written as raw bytes");

constexpr std::string_view MissingMessage = "Данні про розклад відсутні. Заповніть їх і збережіть!";
constexpr std::string_view SavedMessage = "Данні збережено у файл data.txt";

bool IsFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

void ReadAvailableBytes(int descriptor, std::span<char> destination) {
    std::size_t filled = 0;
    while (filled < destination.size()) {
        const ssize_t count = ::read(descriptor, destination.data() + filled, destination.size() - filled);
        if (count <= 0) {
            return;
        }
        filled += static_cast<std::size_t>(count);
    }
}

} // namespace

bool LoadScheduleFile(TScheduleTable& table, ScheduleView& view, const std::string& path) {
    // Opened for reading only: a read-only schedule must load, not look missing.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || IsFolder(descriptor)) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        view.ShowInformation(MissingMessage);
        return false;
    }
    ReadAvailableBytes(descriptor, std::span(reinterpret_cast<char*>(&table), sizeof table));
    ::close(descriptor);
    return true;
}

void SaveScheduleFile(const TScheduleTable& table, ScheduleView& view, const std::string& path) {
    FileCalls systemCalls;
    SaveScheduleFile(table, view, path, systemCalls);
}

void SaveScheduleFile(const TScheduleTable& table, ScheduleView& view, const std::string& path,
                      FileCalls& files) {
    ReplaceFileContent(files, path, std::span(reinterpret_cast<const char*>(&table), sizeof table));
    view.ShowInformation(SavedMessage);
}

void SaveScheduleWithShownDay(TScheduleTable& table, const TSelection& selection, ScheduleView& view,
                              const std::string& path) {
    FileCalls systemCalls;
    SaveScheduleWithShownDay(table, selection, view, path, systemCalls);
}

void SaveScheduleWithShownDay(TScheduleTable& table, const TSelection& selection, ScheduleView& view,
                              const std::string& path, FileCalls& files) {
    TScheduleTable saved = table;
    StoreDaySheetIfEdited(saved, selection, view);
    SaveScheduleFile(saved, view, path, files);
    table = saved;
}

} // namespace urokolad
