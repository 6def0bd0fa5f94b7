// SPDX-License-Identifier: GPL-3.0-or-later
// A file's content on a POSIX system: read through a descriptor, where only a file that is not
// there counts as missing; replaced through a temporary file and a rename, or rewritten in place
// where a replacement would change what the file is.
//
// The bytes go to a temporary file of the save's own beside the target (TemporaryFileNames.h),
// created exclusively, are flushed to disk, and the temporary file is renamed over the target. A
// symbolic link is followed, so the file it points to is replaced and the link stays. An existing
// target keeps its permission bits, owner and group; one that is not writable, or marked read-only
// by having no write bit at all (which even root must respect here), is left untouched.
//
// The bytes are written over the file itself when the folder takes no new file (no write
// permission there), when the new file could not keep the old one's owner and group, when the
// file has other hard links, which a rename would split from it, and when a share refuses the
// rename for longer than about a second because another computer holds the file open.
#include "schedule/FileContent.h"

#include "schedule/TemporaryFileNames.h"
#include "schedule/posix/ErrnoErrors.h"
#include "schedule/posix/FileCalls.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace urokolad {
namespace {

namespace fs = std::filesystem;

constexpr int MostLinksFollowed = 40; // As the kernel's own limit for a path.

// A file that another computer has open on a share may refuse being replaced (EBUSY) while it is
// open, which another copy's read is for a moment. The tries come often, so that a gap between
// reads that follow each other closely is found: twenty more, a twentieth of a second apart.
constexpr int RetriesWhileHeld = 20;
constexpr unsigned PauseWhileHeld = 50;

[[noreturn]] void ThrowErrno(int errorNumber) { throw InOutErrorOfErrno(errorNumber); }

std::string ResolveSymbolicLinks(FileCalls& files, const std::string& path) {
    std::string target = path;
    for (int followed = 0; followed < MostLinksFollowed; ++followed) {
        struct stat status {};
        if (files.LinkStatus(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return target;
        }
        std::string linkText(PATH_MAX, '\0');
        const ssize_t length = files.ReadLink(target.c_str(), linkText.data(), linkText.size());
        if (length < 0) {
            ThrowErrno(errno);
        }
        linkText.resize(static_cast<std::size_t>(length));
        // An absolute link text replaces the whole path; a relative one stands in the link's folder.
        target = (fs::path(target).parent_path() / linkText).string();
    }
    ThrowErrno(ELOOP);
}

// The target's current status, or nothing when it does not exist yet.
std::optional<struct stat> WritableTargetStatus(FileCalls& files, const std::string& target) {
    struct stat status {};
    if (files.Status(target.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowErrno(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        ThrowErrno(EISDIR);
    }
    if (files.CheckAccess(target.c_str(), W_OK) != 0) {
        ThrowErrno(errno);
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        ThrowErrno(EACCES);
    }
    return status;
}

// Flushes the directory entry of the rename. The content is already replaced by then, so a failure
// here is not reported as a failed save.
void SyncFolderOf(FileCalls& files, const std::string& target) {
    const fs::path folder = fs::path(target).parent_path();
    const int descriptor =
        files.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor >= 0) {
        files.Sync(descriptor);
        files.Close(descriptor);
    }
}

// A file open for reading or writing, closed once, also when a step fails.
class OpenFile {
public:
    OpenFile(FileCalls& files, int descriptor) : files_(files), descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) {
            files_.Close(descriptor_);
        }
    }

    int Descriptor() const { return descriptor_; }

    // Reads until the destination is full or the file ends, and gives the count of bytes read.
    std::size_t Read(std::span<char> destination) {
        std::size_t filled = 0;
        while (filled < destination.size()) {
            const ssize_t count =
                files_.Read(descriptor_, destination.data() + filled, destination.size() - filled);
            if (count < 0) {
                ThrowErrno(errno);
            }
            if (count == 0) {
                break;
            }
            filled += static_cast<std::size_t>(count);
        }
        return filled;
    }

    void Write(std::span<const char> content) {
        const ssize_t written = files_.Write(descriptor_, content.data(), content.size());
        if (written < 0) {
            ThrowErrno(errno);
        }
        if (static_cast<std::size_t>(written) != content.size()) {
            throw EInOutError::DiskFull();
        }
    }

    void Truncate(std::size_t size) {
        if (files_.Truncate(descriptor_, static_cast<off_t>(size)) != 0) {
            ThrowErrno(errno);
        }
    }

    void SyncAndClose() {
        if (files_.Sync(descriptor_) != 0) {
            ThrowErrno(errno);
        }
        const int descriptor = std::exchange(descriptor_, -1);
        if (files_.Close(descriptor) != 0) {
            ThrowErrno(errno);
        }
    }

private:
    FileCalls& files_;
    int descriptor_;
};

// The computer's name, or nothing where the system gives none.
std::string ComputerName(FileCalls& files) {
    char name[256] = {};
    return files.HostName(name, sizeof name - 1) == 0 ? name : "";
}

// Owns the save's own temporary file until it has been renamed over the target, and removes it
// otherwise. It never touches a file of another name.
class TemporaryFile {
public:
    TemporaryFile(FileCalls& files, const std::string& target) : files_(files) {
        // O_EXCL refuses a name that any file holds, so a name is never shared, even in the unlikely
        // case of two saves drawing the same one; another draw follows.
        constexpr int Draws = 3;
        const std::string computer = ComputerName(files_);
        for (int draw = 0; draw < Draws; ++draw) {
            path_ = TemporaryFileName<char>(
                target, SaverMark(computer, static_cast<unsigned long>(files_.ProcessId())));
            const int descriptor = files_.Open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor >= 0) {
                file_.emplace(files_, descriptor);
                return;
            }
            if (errno != EEXIST) {
                break;
            }
        }
        if (!FolderRefusesNewFile(errno)) {
            ThrowErrno(errno);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        const bool created = file_.has_value();
        file_.reset();
        if (created && !renamed_) {
            files_.Unlink(path_.c_str());
        }
    }

    // False where the folder takes no new file.
    bool Created() const { return file_.has_value(); }

    // When the file was made, by the folder's clock.
    std::optional<timespec> Made() {
        struct stat own {};
        if (files_.FileStatus(file_->Descriptor(), &own) != 0) {
            return std::nullopt;
        }
        return own.st_mtim;
    }

    // False where the user may not give the new file the old one's owner and group.
    bool KeepOwnerOf(const struct stat& status) {
        struct stat own {};
        if (files_.FileStatus(file_->Descriptor(), &own) != 0) {
            ThrowErrno(errno);
        }
        if (own.st_uid == status.st_uid && own.st_gid == status.st_gid) {
            return true;
        }
        return files_.ChangeOwner(file_->Descriptor(), status.st_uid, status.st_gid) == 0;
    }

    void KeepPermissionsOf(const struct stat& status) {
        if (files_.ChangeMode(file_->Descriptor(), status.st_mode & 07777) != 0) {
            ThrowErrno(errno);
        }
    }

    void Write(std::span<const char> content) { file_->Write(content); }
    void SyncAndClose() { file_->SyncAndClose(); }

    // False, with the target as it was, where it is held past the tries.
    bool RenameOver(const std::string& target) {
        for (int retry = 0;; ++retry) {
            if (files_.Rename(path_.c_str(), target.c_str()) == 0) {
                renamed_ = true;
                return true;
            }
            if (errno != EBUSY || retry == RetriesWhileHeld) {
                break;
            }
            files_.Wait(PauseWhileHeld);
        }
        if (errno == EBUSY) {
            return false;
        }
        ThrowErrno(errno);
    }

private:
    // No write permission in the folder, or every name drawn held by another file.
    static bool FolderRefusesNewFile(int errorNumber) {
        return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EEXIST;
    }

    FileCalls& files_;
    std::string path_;
    std::optional<OpenFile> file_;
    bool renamed_ = false;
};

std::chrono::nanoseconds SinceEpoch(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Removes the temporary files that saves cut off by a crash left beside the target, each once it is
// older than LeftoverAge next to the one just made. Another save's file, still at work, is younger,
// and stays. Nothing here fails the save: a leftover that cannot be removed is only a leftover.
void ClearLeftovers(FileCalls& files, const std::string& target, const timespec& made) {
    const fs::path targetPath(target);
    const fs::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : fs::path(".");
    const std::string fileName = targetPath.filename().string();
    DIR* listing = files.OpenFolder(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = files.ReadFolder(listing)) {
        if (IsTemporaryFileOf<char>(entry->d_name, fileName)) {
            leftovers.emplace_back((folder / entry->d_name).string());
        }
    }
    files.CloseFolder(listing);
    for (const std::string& leftover : leftovers) {
        struct stat status {};
        if (files.LinkStatus(leftover.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            SinceEpoch(made) - SinceEpoch(status.st_mtim) >= LeftoverAge) {
            files.Unlink(leftover.c_str());
        }
    }
}

// Gives false, with nothing changed, where the folder or the file's owner allows no replacement, or
// another computer holds the file past the tries.
bool ReplaceThroughTemporaryFile(FileCalls& files, const std::string& target,
                                 const std::optional<struct stat>& existing, std::span<const char> content) {
    TemporaryFile temporary(files, target);
    if (!temporary.Created()) {
        return false;
    }
    if (const std::optional<timespec> made = temporary.Made()) {
        ClearLeftovers(files, target, *made);
    }
    if (existing) {
        if (!temporary.KeepOwnerOf(*existing)) {
            return false;
        }
        temporary.KeepPermissionsOf(*existing);
    }
    temporary.Write(content);
    temporary.SyncAndClose();
    if (!temporary.RenameOver(target)) {
        return false;
    }
    SyncFolderOf(files, target);
    return true;
}

// The bytes written over the file itself, which keeps its owner, group, permissions and links. A
// failure part way can leave the file part written, which is why this is only the way out where a
// replacement is not possible.
void RewriteInPlace(FileCalls& files, const std::string& target, std::span<const char> content) {
    const int descriptor = files.Open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        ThrowErrno(errno);
    }
    OpenFile file(files, descriptor);
    file.Write(content);
    file.Truncate(content.size());
    file.SyncAndClose();
}

bool IsFolder(FileCalls& files, int descriptor) {
    struct stat status {};
    return files.FileStatus(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

// No such file, or no such folder on the way to it.
bool IsMissing(int errorNumber) { return errorNumber == ENOENT || errorNumber == ENOTDIR; }

} // namespace

std::optional<std::size_t> ReadFileStart(FileCalls& files, const std::string& path,
                                         std::span<char> destination) {
    // Opened for reading only: a read-only file must be read, not look missing.
    const int descriptor = files.Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (descriptor < 0) {
        if (IsMissing(errno)) {
            return std::nullopt;
        }
        ThrowErrno(errno);
    }
    OpenFile file(files, descriptor);
    if (IsFolder(files, file.Descriptor())) {
        return std::nullopt;
    }
    // Read aside first, so that a read failing part way leaves the destination as it was.
    std::vector<char> bytes(destination.size());
    const std::size_t count = file.Read(bytes);
    std::copy_n(bytes.begin(), count, destination.begin());
    return count;
}

void ReplaceFileContent(FileCalls& files, const std::string& path, std::span<const char> content) {
    const std::string target = ResolveSymbolicLinks(files, path);
    const std::optional<struct stat> existing = WritableTargetStatus(files, target);
    const bool hasOtherLinks = existing && existing->st_nlink > 1;
    if (hasOtherLinks || !ReplaceThroughTemporaryFile(files, target, existing, content)) {
        RewriteInPlace(files, target, content);
    }
}

} // namespace urokolad
