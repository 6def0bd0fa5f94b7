// A file's content on Windows: read through a handle; replaced through a temporary file that
// MoveFileExW renames over the old one, or rewritten in place where the folder refuses that.
//
// The bytes go to "<target>.saving" beside the target, are flushed to disk, and the temporary file
// is moved over the target with MOVEFILE_WRITE_THROUGH, so the call returns only once the rename is
// on disk too. A folder, a file with the read-only attribute and a file whose security or whose
// other users refuse writing are left untouched. The bytes are written over the file itself when
// the folder takes no new file (no permission to create one there, or something that cannot be
// cleared holds the temporary name) or refuses the rename (no permission to delete the old file, or
// another program holds it open without letting it be deleted).
#include "schedule/FileContent.h"

#include "FileCalls.h"
#include "WidePath.h"
#include "WindowsErrors.h"

#include <optional>
#include <utility>

namespace urokolad {
namespace {

// Reading and the probe for writing let every other program go on using the file.
constexpr DWORD AnyOtherUse = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void ThrowError(DWORD errorNumber) { throw InOutErrorOfWindowsError(errorNumber); }
[[noreturn]] void ThrowLastError() { ThrowError(::GetLastError()); }

// Refuses, before anything is written, a target that may not be written: a folder, a read-only
// file, or one that its security or another program's sharing keeps from being opened to write.
void CheckWritableTarget(FileCalls& files, const std::wstring& target) {
    const DWORD attributes = files.Attributes(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD errorNumber = ::GetLastError();
        if (errorNumber == ERROR_FILE_NOT_FOUND) {
            return;
        }
        ThrowError(errorNumber);
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        ThrowError(ERROR_ACCESS_DENIED);
    }
    const HANDLE probe = files.Create(target.c_str(), GENERIC_WRITE, AnyOtherUse, OPEN_EXISTING, 0);
    if (probe == INVALID_HANDLE_VALUE) {
        ThrowLastError();
    }
    files.Close(probe);
}

// A file open for writing, closed once, also when a step fails.
class WritableFile {
public:
    WritableFile(FileCalls& files, HANDLE handle) : files_(files), handle_(handle) {}
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;
    ~WritableFile() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            files_.Close(handle_);
        }
    }

    void Write(std::span<const char> content) {
        const DWORD size = static_cast<DWORD>(content.size());
        DWORD written = 0;
        if (!files_.Write(handle_, content.data(), size, &written)) {
            ThrowLastError();
        }
        if (written != size) {
            throw EInOutError::DiskFull();
        }
    }

    // Ends the file where the writing stopped.
    void EndHere() {
        if (!files_.SetEnd(handle_)) {
            ThrowLastError();
        }
    }

    void FlushAndClose() {
        if (!files_.Flush(handle_)) {
            ThrowLastError();
        }
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        if (!files_.Close(handle)) {
            ThrowLastError();
        }
    }

private:
    FileCalls& files_;
    HANDLE handle_;
};

// Owns the temporary file until it has been moved over the target, and deletes it otherwise.
class TemporaryFile {
public:
    TemporaryFile(FileCalls& files, std::wstring path) : files_(files), path_(std::move(path)) {
        // A save cut off by a crash leaves its temporary file behind; it is cleared here, and
        // CREATE_NEW then refuses to write through anything that appears in its place.
        files_.Delete(path_.c_str());
        const HANDLE handle =
            files_.Create(path_.c_str(), GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
        if (handle != INVALID_HANDLE_VALUE) {
            file_.emplace(files_, handle);
            return;
        }
        const DWORD errorNumber = ::GetLastError();
        if (!FolderRefusesNewFile(errorNumber)) {
            ThrowError(errorNumber);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        const bool created = file_.has_value();
        file_.reset();
        if (created && !moved_) {
            files_.Delete(path_.c_str());
        }
    }

    // False where the folder takes no new file of this name.
    bool Created() const { return file_.has_value(); }

    void Write(std::span<const char> content) { file_->Write(content); }
    void FlushAndClose() { file_->FlushAndClose(); }

    // False, with the target as it was, where the folder or another program refuses the move.
    bool MoveOver(const std::wstring& target) {
        if (files_.Move(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            moved_ = true;
            return true;
        }
        const DWORD errorNumber = ::GetLastError();
        if (errorNumber == ERROR_ACCESS_DENIED || errorNumber == ERROR_SHARING_VIOLATION) {
            return false;
        }
        ThrowError(errorNumber);
    }

private:
    // No permission to create a file in the folder, or a name held by what cannot be cleared, such
    // as a folder.
    static bool FolderRefusesNewFile(DWORD errorNumber) {
        return errorNumber == ERROR_ACCESS_DENIED || errorNumber == ERROR_FILE_EXISTS ||
               errorNumber == ERROR_ALREADY_EXISTS;
    }

    FileCalls& files_;
    std::wstring path_;
    std::optional<WritableFile> file_;
    bool moved_ = false;
};

// Gives false, with nothing changed, where the folder allows no replacement.
bool ReplaceThroughTemporaryFile(FileCalls& files, const std::wstring& target,
                                 std::span<const char> content) {
    TemporaryFile temporary(files, target + L".saving");
    if (!temporary.Created()) {
        return false;
    }
    temporary.Write(content);
    temporary.FlushAndClose();
    return temporary.MoveOver(target);
}

// The bytes written over the file itself. A failure part way can leave the file part written,
// which is why this is only the way out where a replacement is not possible.
void RewriteInPlace(FileCalls& files, const std::wstring& target, std::span<const char> content) {
    const HANDLE handle =
        files.Create(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL);
    if (handle == INVALID_HANDLE_VALUE) {
        ThrowLastError();
    }
    WritableFile file(files, handle);
    file.Write(content);
    file.EndHere();
    file.FlushAndClose();
}

} // namespace

bool ReadFileStart(FileCalls& files, const std::string& path, std::span<char> destination) {
    // Opened for reading only, and shared: a read-only file, or one another program has open, must
    // be read, not look missing. A folder cannot be opened this way, so it counts as missing too.
    const HANDLE handle = files.Create(WidePath(path).c_str(), GENERIC_READ, AnyOtherUse, OPEN_EXISTING, 0);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    std::size_t filled = 0;
    DWORD count = 0;
    while (filled < destination.size() &&
           files.Read(handle, destination.data() + filled, static_cast<DWORD>(destination.size() - filled),
                      &count) &&
           count > 0) {
        filled += count;
    }
    files.Close(handle);
    return true;
}

void ReplaceFileContent(FileCalls& files, const std::string& path, std::span<const char> content) {
    const std::wstring target = WidePath(path);
    CheckWritableTarget(files, target);
    if (!ReplaceThroughTemporaryFile(files, target, content)) {
        RewriteInPlace(files, target, content);
    }
}

} // namespace urokolad
