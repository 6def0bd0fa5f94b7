// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls of a POSIX system.
#include "schedule/posix/FileCalls.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace urokolad {
namespace {

// Hands each call straight to its system function and passes the result back unchanged, with errno
// as the system left it, so the save and load code can read errno right after a failed call. The
// object keeps no state of its own; descriptors and folder handles belong to the caller, who must
// close them.
class PosixFileCalls : public FileCalls {
public:
    int Open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t Read(int fileDescriptor, void* data, std::size_t size) override {
        return ::read(fileDescriptor, data, size);
    }
    ssize_t Write(int fileDescriptor, const void* data, std::size_t size) override {
        return ::write(fileDescriptor, data, size);
    }
    int Truncate(int fileDescriptor, off_t size) override { return ::ftruncate(fileDescriptor, size); }
    int Sync(int fileDescriptor) override { return ::fsync(fileDescriptor); }
    int Close(int fileDescriptor) override { return ::close(fileDescriptor); }
    int Status(const char* path, struct stat* status) override { return ::stat(path, status); }
    int FileStatus(int fileDescriptor, struct stat* status) override {
        return ::fstat(fileDescriptor, status);
    }
    // Reports on a symbolic link itself, where Status follows it; ResolveSymbolicLinks needs this
    // to notice a link.
    int LinkStatus(const char* path, struct stat* status) override { return ::lstat(path, status); }
    ssize_t ReadLink(const char* path, char* text, std::size_t size) override {
        // readlink adds no terminating null, so the caller must cut the text to the returned
        // length.
        return ::readlink(path, text, size);
    }
    int CheckAccess(const char* path, int mode) override { return ::access(path, mode); }
    // Unlike the mode given to Open, this one is not reduced by the umask: with umask 022, 0666
    // creates 0644, while 0664 set here stays 0664.
    int ChangeMode(int fileDescriptor, mode_t mode) override { return ::fchmod(fileDescriptor, mode); }
    int ChangeOwner(int fileDescriptor, uid_t owner, gid_t group) override {
        return ::fchown(fileDescriptor, owner, group);
    }
    int Rename(const char* from, const char* to) override { return std::rename(from, to); }
    int Unlink(const char* path) override { return ::unlink(path); }
    DIR* OpenFolder(const char* path) override { return ::opendir(path); }
    // Null means the end or an error, and a later read may overwrite the entry, so names must be
    // copied first.
    dirent* ReadFolder(DIR* folder) override { return ::readdir(folder); }
    int CloseFolder(DIR* folder) override { return ::closedir(folder); }
    int HostName(char* name, std::size_t size) override { return ::gethostname(name, size); }
    pid_t ProcessId() override { return ::getpid(); }
    void Wait(unsigned milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

} // namespace

std::unique_ptr<FileCalls> SystemFileCalls() { return std::make_unique<PosixFileCalls>(); }

} // namespace urokolad
