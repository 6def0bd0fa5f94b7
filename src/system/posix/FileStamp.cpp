// SPDX-License-Identifier: GPL-3.0-or-later
// A file's stamp from stat(2), times to the nanosecond.
#include "system/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace urokolad {
namespace {

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

FileStamp StampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {true, status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim), status.st_ino};
}

} // namespace urokolad
