// SPDX-License-Identifier: GPL-3.0-or-later
// A file's content on Windows: read through a handle, where only a file that is not there counts as
// missing; replaced through a temporary file that MoveFileExW renames over the old one, or
// rewritten in place where the folder or the file's permissions refuse that.
//
// The bytes go to a temporary file of the save's own beside the target (TemporaryFileNames.h),
// created exclusively and held unshared until it is closed, are flushed to disk with
// FlushFileBuffers, and the temporary file is then moved over the target in one rename. The rename
// either happens or it does not, so a crash or a power cut at any moment leaves the old file or the
// new one under the name, each whole: the new bytes are on disk before the name points at them, and
// NTFS logs the change of the name as one step. MOVEFILE_WRITE_THROUGH adds little to that: Windows
// promises only that a move done as a copy, across volumes, is flushed before the call returns, and
// this one never leaves the folder; a rename that the disk had not yet recorded when the power went
// leaves the old file whole.
//
// An existing file keeps what it carries: the temporary file takes its permissions (the DACL, its
// own entries and whether it inherits the folder's) and its hidden, system and
// not-content-indexed attributes before it is moved into place, and its owner where the saving
// account may give it. The archive attribute is set, as any write sets it, so that a backup takes
// the changed file. A folder, a file with the read-only attribute and a file whose security or
// whose other users refuse writing are left untouched.
//
// The temporary file is opened for what every save needs, writing and reading its own security,
// and for WRITE_DAC and WRITE_OWNER only where the old file's own entries or owner must be carried:
// a school's share whose permission is "Change" gives neither, and a file that inherits all its
// permissions from the folder, as a schedule folder's does, needs neither.
//
// Only an account with the restore privilege may make another account the owner of a file. On a
// computer that several accounts share, a save by any but the file's owner cannot give it: the new
// file is then the saver's, with the old one's permissions. Entries that the folder gives to
// CREATOR OWNER go to the saver with it, which is why the installer gives the schedule folder's
// users their rights by name rather than through CREATOR OWNER. An owner is not worth a save that a
// power cut can tear.
//
// The bytes are written over the file itself where a replacement is not possible: the folder takes
// no new file (no permission to create one there), the rights refuse deleting the old file (asked
// once, before anything is written), or the new file cannot be given the old one's permissions or
// attributes.
//
// Antivirus scans, indexers, backups and sync clients open files for a moment. A file that such a
// program holds is tried again for about a second before its refusal counts.
#include "schedule/FileContent.h"

#include "schedule/TemporaryFileNames.h"
#include "schedule/windows/FileCalls.h"
#include "schedule/windows/WidePath.h"
#include "schedule/windows/WindowsErrors.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace urokolad {
namespace {

// Reading and the probe for writing let every other program go on using the file.
constexpr DWORD AnyOtherUse = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The attributes that a replaced file keeps; the archive attribute is set by the write itself.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A file cannot be renamed over while anyone has it open, even for reading, so copies that read the
// file one after another can hold it for most of a second. The tries come often, so that a gap
// between their reads is found: twenty more, a twentieth of a second apart.
constexpr int RetriesWhileHeld = 20;
constexpr DWORD PauseWhileHeld = 50;

[[noreturn]] void ThrowError(DWORD errorNumber) { throw InOutErrorOfWindowsError(errorNumber); }
[[noreturn]] void ThrowLastError() { ThrowError(::GetLastError()); }

// How a program that holds the file shows in a refusal. Opening a file that another program holds
// gives a sharing violation; renaming over it gives that or access denied, depending on how it was
// opened. Access denied on opening is the file's own security, which does not pass.
enum class HeldShowsAs { SharingViolation, SharingViolationOrAccessDenied };

// Makes the attempt, which gives false with the last error set, and tries again while the refusal
// may be another program's passing hold. Gives false, with the last refusal's error, once the tries
// are over.
template <typename Attempt> bool TryWhileHeld(FileCalls& files, HeldShowsAs held, Attempt attempt) {
    for (int retry = 0;; ++retry) {
        if (attempt()) {
            return true;
        }
        const DWORD errorNumber = ::GetLastError();
        const bool mayBeHeld =
            errorNumber == ERROR_SHARING_VIOLATION ||
            (held == HeldShowsAs::SharingViolationOrAccessDenied && errorNumber == ERROR_ACCESS_DENIED);
        if (!mayBeHeld || retry == RetriesWhileHeld) {
            return false;
        }
        files.Wait(PauseWhileHeld);
    }
}

HANDLE OpenWhileHeld(FileCalls& files, const std::wstring& path, DWORD access, DWORD sharing,
                     DWORD disposition, HeldShowsAs held) {
    HANDLE handle = INVALID_HANDLE_VALUE;
    TryWhileHeld(files, held, [&] {
        handle = files.Create(path.c_str(), access, sharing, disposition, FILE_ATTRIBUTE_NORMAL);
        return handle != INVALID_HANDLE_VALUE;
    });
    return handle;
}

// Refuses, before anything is written, a target that may not be written: a folder, a read-only
// file, or one that its security or another program's sharing keeps from being opened to write.
// Gives the attributes of an existing target, and nothing when there is none yet.
std::optional<DWORD> WritableTargetAttributes(FileCalls& files, const std::wstring& target) {
    const DWORD attributes = files.Attributes(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD errorNumber = ::GetLastError();
        if (errorNumber == ERROR_FILE_NOT_FOUND) {
            return std::nullopt;
        }
        ThrowError(errorNumber);
    }
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        ThrowError(ERROR_ACCESS_DENIED);
    }
    const HANDLE probe = OpenWhileHeld(files, target, GENERIC_WRITE, AnyOtherUse, OPEN_EXISTING,
                                       HeldShowsAs::SharingViolation);
    if (probe == INVALID_HANDLE_VALUE) {
        ThrowLastError();
    }
    files.Close(probe);
    return attributes;
}

// Whether the rights let the target be replaced, which deletes it: DELETE on the file, or on the
// folder's files. Another program's hold does not count here; the move waits for it to pass.
bool RightsLetReplace(FileCalls& files, const std::wstring& target) {
    const HANDLE probe =
        files.Create(target.c_str(), DELETE, AnyOtherUse, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (probe == INVALID_HANDLE_VALUE) {
        return ::GetLastError() != ERROR_ACCESS_DENIED;
    }
    files.Close(probe);
    return true;
}

// A security descriptor that a security call gave, freed once.
struct LocalFreeDeleter {
    void operator()(void* memory) const { ::LocalFree(memory); }
};
using SecurityDescriptor = std::unique_ptr<void, LocalFreeDeleter>;

// The descriptor that the security call gives, or nothing where it fails.
template <typename SecurityCall> std::optional<SecurityDescriptor> DescriptorFrom(SecurityCall call) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (call(&descriptor) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return SecurityDescriptor(descriptor);
}

PSID OwnerOf(const SecurityDescriptor& descriptor) {
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    return ::GetSecurityDescriptorOwner(descriptor.get(), &owner, &defaulted) ? owner : nullptr;
}

// Copies the entries that a DACL holds of its own, leaving out those inherited from the folder,
// into a new ACL in the buffer. False where the system refuses a step.
bool CopyOwnEntries(PACL permissions, std::vector<BYTE>& buffer) {
    ACL_SIZE_INFORMATION size{};
    if (!::GetAclInformation(permissions, &size, sizeof size, AclSizeInformation)) {
        return false;
    }
    buffer.assign(std::max<std::size_t>(size.AclBytesInUse, sizeof(ACL)), 0);
    const auto ownEntries = reinterpret_cast<PACL>(buffer.data());
    if (!::InitializeAcl(ownEntries, static_cast<DWORD>(buffer.size()), permissions->AclRevision)) {
        return false;
    }
    for (DWORD index = 0; index < size.AceCount; ++index) {
        void* entry = nullptr;
        if (!::GetAce(permissions, index, &entry)) {
            return false;
        }
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if ((header->AceFlags & INHERITED_ACE) == 0 &&
            !::AddAce(ownEntries, permissions->AclRevision, MAXDWORD, entry, header->AceSize)) {
            return false;
        }
    }
    return true;
}

// A file open for reading or writing, closed once, also when a step fails.
class OpenFile {
public:
    OpenFile(FileCalls& files, HANDLE handle) : files_(files), handle_(handle) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            files_.Close(handle_);
        }
    }

    HANDLE Handle() const { return handle_; }

    // Reads until the destination is full or the file ends, and gives the count of bytes read.
    std::size_t Read(std::span<char> destination) {
        std::size_t filled = 0;
        while (filled < destination.size()) {
            DWORD count = 0;
            if (!files_.Read(handle_, destination.data() + filled,
                             static_cast<DWORD>(destination.size() - filled), &count)) {
                ThrowLastError();
            }
            if (count == 0) {
                break;
            }
            filled += count;
        }
        return filled;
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

// What an existing target carries that its replacement must carry too.
struct TargetCarries {
    SecurityDescriptor Security; // Its owner and DACL.
    DWORD Attributes;
};

// A file's DACL, null where there is none (anyone may do anything), and whether it is protected
// from inheriting the folder's entries.
struct Permissions {
    PACL Entries;
    bool ProtectedFromFolder;
};

// Nothing where the descriptor cannot be read.
std::optional<Permissions> PermissionsOf(const SecurityDescriptor& security) {
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL entries = nullptr;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!::GetSecurityDescriptorDacl(security.get(), &present, &entries, &defaulted) ||
        !::GetSecurityDescriptorControl(security.get(), &control, &revision)) {
        return std::nullopt;
    }
    return Permissions{present ? entries : nullptr, (control & SE_DACL_PROTECTED) != 0};
}

// Whether the DACL is more than what the folder passes on to every new file in it: the file's own
// entries, a DACL protected from the folder's, or none at all.
bool PermissionsOfItsOwn(const SecurityDescriptor& security) {
    const std::optional<Permissions> permissions = PermissionsOf(security);
    if (!permissions || permissions->Entries == nullptr || permissions->ProtectedFromFolder) {
        return true;
    }
    for (DWORD index = 0; index < permissions->Entries->AceCount; ++index) {
        void* entry = nullptr;
        if (!::GetAce(permissions->Entries, index, &entry) ||
            (static_cast<const ACE_HEADER*>(entry)->AceFlags & INHERITED_ACE) == 0) {
            return true;
        }
    }
    return false;
}

// The computer's name in the letters that a temporary file's name keeps.
std::string ComputerName(FileCalls& files) {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!files.ComputerName(name, &size)) {
        return {};
    }
    std::string ascii;
    for (DWORD index = 0; index < size; ++index) {
        ascii += name[index] < 0x80 ? static_cast<char>(name[index]) : '_';
    }
    return ascii;
}

// Owns the save's own temporary file until it has been moved over the target, and deletes it
// otherwise. It never touches a file of another name.
class TemporaryFile {
public:
    // Created with the given rights beyond writing and reading its security.
    TemporaryFile(FileCalls& files, const std::wstring& target, DWORD moreRights) : files_(files) {
        // CREATE_NEW refuses a name that any file holds, so a name is never shared, even in the
        // unlikely case of two saves drawing the same one; another draw follows. Unshared, the file
        // cannot be written, renamed or deleted by anyone else while the save holds it.
        constexpr int Draws = 3;
        const std::string computer = ComputerName(files_);
        DWORD errorNumber = ERROR_SUCCESS;
        for (int draw = 0; draw < Draws; ++draw) {
            path_ = TemporaryFileName<wchar_t>(target, SaverMark(computer, files_.ProcessId()));
            const HANDLE handle = files_.Create(path_.c_str(), GENERIC_WRITE | READ_CONTROL | moreRights, 0,
                                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
            if (handle != INVALID_HANDLE_VALUE) {
                file_.emplace(files_, handle);
                return;
            }
            errorNumber = ::GetLastError();
            if (errorNumber != ERROR_FILE_EXISTS && errorNumber != ERROR_ALREADY_EXISTS) {
                break;
            }
        }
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

    // False where the folder takes no new file.
    bool Created() const { return file_.has_value(); }
    const std::wstring& Path() const { return path_; }

    // Gives the new file the target's permissions and attributes, and its owner where that may be
    // given; false where the permissions or the attributes cannot be carried.
    bool TakeOverWhatTargetCarries(const TargetCarries& target) {
        KeepOwnerWherePossible(target.Security);
        return (!PermissionsOfItsOwn(target.Security) || KeepPermissions(target.Security)) &&
               KeepAttributes(target.Attributes);
    }

    void Write(std::span<const char> content) { file_->Write(content); }
    void FlushAndClose() { file_->FlushAndClose(); }

    // False, with the target as it was, where another program holds the target past the tries.
    // The rights to replace it were found before anything was written, so access denied here is
    // such a hold too.
    bool MoveOver(const std::wstring& target) {
        const bool moved = TryWhileHeld(files_, HeldShowsAs::SharingViolationOrAccessDenied, [&] {
            return files_.Move(path_.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        });
        if (moved) {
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
    // Another owner may be given only by an administrator, or to a group that the user may own
    // files for; elsewhere the system refuses (ERROR_INVALID_OWNER, or access denied) and the new
    // file stays the saver's. WRITE_OWNER is asked for only then, through a handle of its own, which
    // moves no data and so shares nothing with the one that writes.
    void KeepOwnerWherePossible(const SecurityDescriptor& targetSecurity) {
        const PSID owner = OwnerOf(targetSecurity);
        if (owner == nullptr) {
            return;
        }
        const auto ownSecurity = DescriptorFrom([&](PSECURITY_DESCRIPTOR* descriptor) {
            return files_.Security(file_->Handle(), OWNER_SECURITY_INFORMATION, descriptor);
        });
        const PSID ownOwner = ownSecurity ? OwnerOf(*ownSecurity) : nullptr;
        if (ownOwner != nullptr && ::EqualSid(owner, ownOwner)) {
            return;
        }
        const HANDLE ownerHandle =
            files_.Create(path_.c_str(), WRITE_OWNER, AnyOtherUse, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
        if (ownerHandle != INVALID_HANDLE_VALUE) {
            files_.SetSecurity(ownerHandle, OWNER_SECURITY_INFORMATION, owner, nullptr);
            files_.Close(ownerHandle);
        }
    }

    // A protected DACL is the file's own, whole. Otherwise the new file is given the old one's own
    // entries, and the system adds what the folder passes on, which is the same for both files.
    bool KeepPermissions(const SecurityDescriptor& targetSecurity) {
        const std::optional<Permissions> permissions = PermissionsOf(targetSecurity);
        if (!permissions) {
            return false;
        }
        if (permissions->Entries == nullptr) { // Anyone may do anything, as before.
            return files_.SetSecurity(file_->Handle(), DACL_SECURITY_INFORMATION, nullptr, nullptr) ==
                   ERROR_SUCCESS;
        }
        if (permissions->ProtectedFromFolder) {
            return files_.SetSecurity(file_->Handle(),
                                      DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                      nullptr, permissions->Entries) == ERROR_SUCCESS;
        }
        std::vector<BYTE> ownEntries;
        return CopyOwnEntries(permissions->Entries, ownEntries) &&
               files_.SetSecurity(file_->Handle(),
                                  DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                  reinterpret_cast<PACL>(ownEntries.data())) == ERROR_SUCCESS;
    }

    // Hidden, system and not-content-indexed as the old file; archived as anything just written.
    bool KeepAttributes(DWORD targetAttributes) {
        FILE_BASIC_INFO information{};
        information.FileAttributes = (targetAttributes & KeptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
        return files_.SetBasicInformation(file_->Handle(), information) != FALSE;
    }

    // No permission to create a file in the folder, or to create it with the rights asked for, or
    // every name drawn held by another file.
    static bool FolderRefusesNewFile(DWORD errorNumber) {
        return errorNumber == ERROR_ACCESS_DENIED || errorNumber == ERROR_FILE_EXISTS ||
               errorNumber == ERROR_ALREADY_EXISTS;
    }

    FileCalls& files_;
    std::wstring path_;
    std::optional<OpenFile> file_;
    bool moved_ = false;
};

std::chrono::nanoseconds SinceEpoch(const FILETIME& time) {
    const ULONGLONG ticks = (ULONGLONG{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    return std::chrono::nanoseconds(ticks * 100); // FILETIME counts 100-nanosecond ticks.
}

// Removes the temporary files that saves cut off by a crash left beside the target, each once it is
// older than LeftoverAge next to the save's own, just made. Another save's file, still at work, is
// younger; it is also held unshared, and cannot be deleted. Nothing here fails the save: a leftover
// that cannot be removed is only a leftover.
void ClearLeftovers(FileCalls& files, const std::wstring& target, const std::wstring& own) {
    const std::size_t nameStart = target.find_last_of(L"\\/") + 1; // 0 where there is no folder.
    const std::wstring folder = target.substr(0, nameStart);
    const std::wstring fileName = target.substr(nameStart);
    const std::wstring ownName = own.substr(nameStart);

    WIN32_FIND_DATAW found{};
    const HANDLE search = files.FindFirst((target + L"*.saving").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    std::vector<WIN32_FIND_DATAW> candidates;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            IsTemporaryFileOf<wchar_t>(found.cFileName, fileName)) {
            candidates.push_back(found);
        }
    } while (files.FindNext(search, &found));
    files.FindEnd(search);

    const auto ownEntry =
        std::find_if(candidates.begin(), candidates.end(),
                     [&](const WIN32_FIND_DATAW& entry) { return ownName == entry.cFileName; });
    if (ownEntry == candidates.end()) {
        return;
    }
    const std::chrono::nanoseconds made = SinceEpoch(ownEntry->ftLastWriteTime);
    for (const WIN32_FIND_DATAW& entry : candidates) {
        if (made - SinceEpoch(entry.ftLastWriteTime) >= LeftoverAge) {
            files.Delete((folder + entry.cFileName).c_str());
        }
    }
}

// Gives false, with nothing changed, where the folder or the rights allow no replacement or the new
// file could not carry the old one's permissions or attributes.
bool ReplaceThroughTemporaryFile(FileCalls& files, const std::wstring& target,
                                 const std::optional<DWORD>& existingAttributes,
                                 std::span<const char> content) {
    std::optional<TargetCarries> carried;
    if (existingAttributes) {
        auto security = DescriptorFrom([&](PSECURITY_DESCRIPTOR* descriptor) {
            return files.NamedSecurity(target.c_str(), OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                       descriptor);
        });
        if (!security || !RightsLetReplace(files, target)) {
            return false;
        }
        carried = TargetCarries{std::move(*security), *existingAttributes};
    }
    const DWORD moreRights = carried && PermissionsOfItsOwn(carried->Security) ? WRITE_DAC : 0;
    TemporaryFile temporary(files, target, moreRights);
    if (!temporary.Created()) {
        return false;
    }
    ClearLeftovers(files, target, temporary.Path());
    if (carried && !temporary.TakeOverWhatTargetCarries(*carried)) {
        return false;
    }
    temporary.Write(content);
    temporary.FlushAndClose();
    return temporary.MoveOver(target);
}

// The bytes written over the file itself, which keeps all it carries. A failure part way can leave
// the file part written, which is why this is only the way out where a replacement is not possible.
void RewriteInPlace(FileCalls& files, const std::wstring& target, std::span<const char> content) {
    const HANDLE handle = OpenWhileHeld(files, target, GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS,
                                        HeldShowsAs::SharingViolationOrAccessDenied);
    if (handle == INVALID_HANDLE_VALUE) {
        ThrowLastError();
    }
    OpenFile file(files, handle);
    file.Write(content);
    file.EndHere();
    file.FlushAndClose();
}

// No such file, or no such folder on the way to it.
bool IsMissing(DWORD errorNumber) {
    return errorNumber == ERROR_FILE_NOT_FOUND || errorNumber == ERROR_PATH_NOT_FOUND;
}

bool IsFolder(FileCalls& files, const std::wstring& path) {
    const DWORD attributes = files.Attributes(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::optional<std::size_t> ReadFileStart(FileCalls& files, const std::string& path,
                                         std::span<char> destination) {
    // Opened for reading only, and shared: a read-only file, or one another program has open, must
    // be read. A folder cannot be opened this way, and counts as missing.
    const std::wstring file = WidePath(path);
    const HANDLE handle =
        OpenWhileHeld(files, file, GENERIC_READ, AnyOtherUse, OPEN_EXISTING, HeldShowsAs::SharingViolation);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD errorNumber = ::GetLastError();
        if (IsMissing(errorNumber) || IsFolder(files, file)) {
            return std::nullopt;
        }
        ThrowError(errorNumber);
    }
    OpenFile opened(files, handle);
    // Read aside first, so that a read failing part way leaves the destination as it was.
    std::vector<char> bytes(destination.size());
    const std::size_t count = opened.Read(bytes);
    std::copy_n(bytes.begin(), count, destination.begin());
    return count;
}

void ReplaceFileContent(FileCalls& files, const std::string& path, std::span<const char> content) {
    const std::wstring target = WidePath(path);
    const std::optional<DWORD> existingAttributes = WritableTargetAttributes(files, target);
    if (!ReplaceThroughTemporaryFile(files, target, existingAttributes, content)) {
        RewriteInPlace(files, target, content);
    }
}

} // namespace urokolad
