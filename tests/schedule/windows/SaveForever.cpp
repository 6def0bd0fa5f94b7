// SPDX-License-Identifier: GPL-3.0-or-later
// The saver that the Windows kill test starts and kills: saves numbered tables to the given file,
// one after another, from the given number on, and signals the named event once the first save is
// done, so that a kill never lands before the saving has begun. Given the argument of
// OwnedByAnotherAccount.h, it saves as an account that may not give the file's owner. Every save
// must replace the file whole: one written in place, or one that fails, ends the saver.
#include "FileCalls.h"
#include "schedule/NumberedTables.h"
#include "schedule/ScheduleFile.h"
#include "schedule/windows/FailingFileCalls.h"
#include "schedule/windows/OwnedByAnotherAccount.h"

#include <windows.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

int wmain(int argc, wchar_t** argv) {
    using namespace urokolad::testing;
    if (argc != 4 && !(argc == 5 && argv[4] == OwnedByAnotherAccountArgument)) {
        return 2;
    }
    const std::u8string path = std::filesystem::path(argv[1]).u8string();
    const std::uint32_t first = static_cast<std::uint32_t>(std::stoul(argv[2]));
    const HANDLE started = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]);
    const std::unique_ptr<FailingFileCalls> files =
        argc == 5 ? std::make_unique<OwnedByAnotherAccount>()
                  : std::make_unique<FailingFileCalls>(FailingFileCalls::Step::None, 0);
    for (std::uint32_t number = first;; ++number) {
        const int renames = files->Renames;
        try {
            urokolad::SaveScheduleFile(NumberedTable(number), {path.begin(), path.end()}, *files);
        } catch (...) {
            return 1;
        }
        if (files->Renames != renames + 1) {
            return 3;
        }
        if (number == first) {
            ::SetEvent(started);
        }
    }
}
