// Crash-safe replacement of a file through a temporary file and a rename.
#include "FileReplacement.h"

#include "InOutError.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace urokolad {
namespace {

namespace fs = std::filesystem;

constexpr int MostLinksFollowed = 40; // As the kernel's own limit for a path.

[[noreturn]] void ThrowErrno(int errorNumber) { throw EInOutError::FromErrno(errorNumber); }

std::string ResolveSymbolicLinks(const std::string& path) {
    fs::path target = path;
    for (int followed = 0; followed < MostLinksFollowed; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            return target.string();
        }
        const fs::path linkText = fs::read_symlink(target, error);
        if (error) {
            ThrowErrno(error.value());
        }
        target = linkText.is_absolute() ? linkText : target.parent_path() / linkText;
    }
    ThrowErrno(ELOOP);
}

// The target's current status, or nothing when it does not exist yet.
std::optional<struct stat> WritableTargetStatus(const std::string& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowErrno(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        ThrowErrno(EISDIR);
    }
    if (::access(target.c_str(), W_OK) != 0) {
        ThrowErrno(errno);
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        ThrowErrno(EACCES);
    }
    return status;
}

// Flushes the directory entry of the rename. The content is already replaced by then, so a failure
// here is not reported as a failed save.
void SyncDirectoryOf(const std::string& target) {
    const fs::path directory = fs::path(target).parent_path();
    const int descriptor =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Owns the temporary file until it has been renamed over the target, and removes it on failure.
class TemporaryFile {
public:
    TemporaryFile(FileCalls& files, std::string path) : files_(files), path_(std::move(path)) {
        // A save cut off by a crash leaves its temporary file behind; it is cleared here, and O_EXCL
        // then refuses to write through anything that appears in its place.
        ::unlink(path_.c_str());
        descriptor_ = files_.Open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            ThrowErrno(errno);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (descriptor_ >= 0) {
            files_.Close(descriptor_);
        }
        if (!renamed_) {
            ::unlink(path_.c_str());
        }
    }

    void KeepPermissionsOf(const struct stat& status) {
        if (::fchmod(descriptor_, status.st_mode & 07777) != 0) {
            ThrowErrno(errno);
        }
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

    void SyncAndClose() {
        if (files_.Sync(descriptor_) != 0) {
            ThrowErrno(errno);
        }
        const int descriptor = std::exchange(descriptor_, -1);
        if (files_.Close(descriptor) != 0) {
            ThrowErrno(errno);
        }
    }

    void RenameOver(const std::string& target) {
        if (files_.Rename(path_.c_str(), target.c_str()) != 0) {
            ThrowErrno(errno);
        }
        renamed_ = true;
    }

private:
    FileCalls& files_;
    std::string path_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

} // namespace

void ReplaceFileContent(FileCalls& files, const std::string& path, std::span<const char> content) {
    const std::string target = ResolveSymbolicLinks(path);
    const std::optional<struct stat> existing = WritableTargetStatus(target);

    TemporaryFile temporary(files, target + ".saving");
    if (existing) {
        temporary.KeepPermissionsOf(*existing);
    }
    temporary.Write(content);
    temporary.SyncAndClose();
    temporary.RenameOver(target);
    SyncDirectoryOf(target);
}

} // namespace urokolad
