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
    constexpr std::array LocalFileSystems{
        static_cast<unsigned long>(EXT4_SUPER_MAGIC),  static_cast<unsigned long>(BTRFS_SUPER_MAGIC),
        static_cast<unsigned long>(XFS_SUPER_MAGIC),   static_cast<unsigned long>(F2FS_SUPER_MAGIC),
        static_cast<unsigned long>(REISERFS_SUPER_MAGIC), static_cast<unsigned long>(MSDOS_SUPER_MAGIC),
        static_cast<unsigned long>(EXFAT_SUPER_MAGIC), static_cast<unsigned long>(TMPFS_MAGIC),
        static_cast<unsigned long>(RAMFS_MAGIC),       static_cast<unsigned long>(OVERLAYFS_SUPER_MAGIC),
    };
    struct statfs fileSystem {};
    if (::statfs(QFile::encodeName(folder).constData(), &fileSystem) != 0) {
        return false;
    }
    return std::ranges::find(LocalFileSystems, static_cast<unsigned long>(fileSystem.f_type)) !=
           LocalFileSystems.end();
}

} // namespace urokolad
