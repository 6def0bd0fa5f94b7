// SPDX-License-Identifier: GPL-3.0-or-later
// The file calls of a POSIX system, every one that the load and the save make, with the two that
// name the save's temporary file and the pause between two tries of a file that another computer
// holds. They sit behind one interface so that tests can fail any of them;
// each behaves as its POSIX namesake, errno included.
#pragma once

#include <cstddef>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <sys/types.h>

namespace urokolad {

class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode) = 0;                    // open
    virtual ssize_t Read(int fileDescriptor, void* data, std::size_t size) = 0;        // read
    virtual ssize_t Write(int fileDescriptor, const void* data, std::size_t size) = 0; // write
    virtual int Truncate(int fileDescriptor, off_t size) = 0;                          // ftruncate
    virtual int Sync(int fileDescriptor) = 0;                                          // fsync
    virtual int Close(int fileDescriptor) = 0;                                         // close
    virtual int Status(const char* path, struct stat* status) = 0;                     // stat
    virtual int FileStatus(int fileDescriptor, struct stat* status) = 0;               // fstat
    virtual int LinkStatus(const char* path, struct stat* status) = 0;                 // lstat
    virtual ssize_t ReadLink(const char* path, char* text, std::size_t size) = 0;      // readlink
    virtual int CheckAccess(const char* path, int mode) = 0;                           // access
    virtual int ChangeMode(int fileDescriptor, mode_t mode) = 0;                       // fchmod
    virtual int ChangeOwner(int fileDescriptor, uid_t owner, gid_t group) = 0;         // fchown
    virtual int Rename(const char* from, const char* to) = 0;                          // rename
    virtual int Unlink(const char* path) = 0;                                          // unlink
    virtual DIR* OpenFolder(const char* path) = 0;                                     // opendir
    virtual dirent* ReadFolder(DIR* folder) = 0;                                       // readdir
    virtual int CloseFolder(DIR* folder) = 0;                                          // closedir
    virtual int HostName(char* name, std::size_t size) = 0;                            // gethostname
    virtual pid_t ProcessId() = 0;                                                     // getpid
    virtual void Wait(unsigned milliseconds) = 0;                                      // nanosleep
};

// The calls of the system the program runs on.
std::unique_ptr<FileCalls> SystemFileCalls();

} // namespace urokolad
