// SPDX-License-Identifier: GPL-3.0-or-later
// Making a file older on a POSIX system: both its times are given, since a share mounted through
// smbnetfs ignores a change of the modification time alone, which std::filesystem makes.
#include "schedule/FileAge.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace urokolad::testing {

void MakeOlder(const std::filesystem::path& file, std::chrono::seconds age) {
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0) << file;
    timespec times[2] = {status.st_atim, status.st_mtim};
    for (timespec& time : times) {
        time.tv_sec -= age.count();
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
    struct stat changed {};
    ASSERT_EQ(::stat(file.c_str(), &changed), 0) << file;
    EXPECT_EQ(changed.st_mtim.tv_sec, times[1].tv_sec) << file << " kept its time";
}

} // namespace urokolad::testing
