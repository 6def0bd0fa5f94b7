// SPDX-License-Identifier: GPL-3.0-or-later
// A local disk, told by the type of the volume that holds the folder: a fixed or removable disk, or
// a RAM disk. A share named by its UNC path and a mapped network drive are remote.
#include "system/ChangeReports.h"

#include <QDir>

#include <windows.h>
#include <array>

namespace urokolad {

bool SystemReportsEveryChangeIn(const QString& folder) {
    const std::wstring path = QDir::toNativeSeparators(QDir(folder).absolutePath()).toStdWString();
    std::array<wchar_t, MAX_PATH + 1> volume{};
    if (!::GetVolumePathNameW(path.c_str(), volume.data(), static_cast<DWORD>(volume.size()))) {
        return false;
    }
    const UINT type = ::GetDriveTypeW(volume.data());
    return type == DRIVE_FIXED || type == DRIVE_REMOVABLE || type == DRIVE_RAMDISK;
}

} // namespace urokolad
