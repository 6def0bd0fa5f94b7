// SPDX-License-Identifier: GPL-3.0-or-later
// A local disk's file system, told by the type that statfs(2) gives: the common ones of Linux
// computers, disks, sticks and memory. Network file systems (NFS, SMB) and FUSE, which carries
// smbnetfs, sshfs and the like, are not among them.
#include "system/ChangeReports.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <linux/magic.h>
#include <sys/vfs.h>

namespace urokolad {

bool SystemReportsEveryChangeIn(const QString& folder) {
    using FileSystemType = decltype(statfs::f_type);
    constexpr std::array<FileSystemType, 10> LocalFileSystems{
        EXT4_SUPER_MAGIC,  BTRFS_SUPER_MAGIC, XFS_SUPER_MAGIC, F2FS_SUPER_MAGIC, REISERFS_SUPER_MAGIC,
        MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC, TMPFS_MAGIC,     RAMFS_MAGIC,      OVERLAYFS_SUPER_MAGIC,
    };
    struct statfs fileSystem {};
    if (::statfs(QFile::encodeName(folder).constData(), &fileSystem) != 0) {
        return false;
    }
    return std::ranges::find(LocalFileSystems, fileSystem.f_type) != LocalFileSystems.end();
}

} // namespace urokolad
