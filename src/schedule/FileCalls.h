// The system calls of a save whose failure must leave the old file whole. They sit behind one
// class so that tests can fail any of them; each behaves as its POSIX namesake, errno included.
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace urokolad {

class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fileDescriptor, const void* data, std::size_t size);
    virtual int Truncate(int fileDescriptor, off_t size);
    virtual int ChangeOwner(int fileDescriptor, uid_t owner, gid_t group);
    virtual int Sync(int fileDescriptor);
    virtual int Close(int fileDescriptor);
    virtual int Rename(const char* from, const char* to);
};

} // namespace urokolad
