// The real system calls behind the save.
#include "FileCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace urokolad {

int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileCalls::Write(int fileDescriptor, const void* data, std::size_t size) {
    return ::write(fileDescriptor, data, size);
}

int FileCalls::Truncate(int fileDescriptor, off_t size) { return ::ftruncate(fileDescriptor, size); }

int FileCalls::ChangeOwner(int fileDescriptor, uid_t owner, gid_t group) {
    return ::fchown(fileDescriptor, owner, group);
}

int FileCalls::Sync(int fileDescriptor) { return ::fsync(fileDescriptor); }

int FileCalls::Close(int fileDescriptor) { return ::close(fileDescriptor); }

int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

} // namespace urokolad
