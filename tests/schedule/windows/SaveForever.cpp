// The saver that the Windows kill test starts and kills: saves numbered tables to the given file,
// one after another, from the given number on, and signals the named event once the first save is
// done, so that a kill never lands before the saving has begun.
#include "FileCalls.h"
#include "schedule/NumberedTables.h"
#include "schedule/ScheduleFile.h"

#include <windows.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        return 2;
    }
    const std::u8string path = std::filesystem::path(argv[1]).u8string();
    const std::uint32_t first = static_cast<std::uint32_t>(std::stoul(argv[2]));
    const HANDLE started = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]);
    const std::unique_ptr<urokolad::FileCalls> files = urokolad::SystemFileCalls();
    for (std::uint32_t number = first;; ++number) {
        try {
            urokolad::SaveScheduleFile(urokolad::testing::NumberedTable(number), {path.begin(), path.end()},
                                       *files);
        } catch (...) {
            return 1;
        }
        if (number == first) {
            ::SetEvent(started);
        }
    }
}
