// SPDX-License-Identifier: GPL-3.0-or-later
// The owner of a running copy: read from the process's token, written into its objects' security,
// and checked on a pipe before anything is said on it.
#include "app/windows/CopyOwner.h"

#include "app/windows/Handle.h"

#include <aclapi.h>
#include <sddl.h>

namespace urokolad {
namespace {

// What the token tells of the given kind, or nothing where it does not.
std::optional<std::vector<BYTE>> TokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS kind) {
    DWORD size = 0;
    ::GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<BYTE> information(size);
    if (size == 0 || !::GetTokenInformation(token, kind, information.data(), size, &size)) {
        return std::nullopt;
    }
    return information;
}

std::optional<std::vector<BYTE>> TokenUser(HANDLE token) {
    const auto information = TokenInformation(token, ::TokenUser);
    if (!information) {
        return std::nullopt;
    }
    const PSID user = reinterpret_cast<const TOKEN_USER*>(information->data())->User.Sid;
    const auto* bytes = static_cast<const BYTE*>(user);
    return std::vector<BYTE>(bytes, bytes + ::GetLengthSid(user));
}

bool AboveMediumIntegrity(HANDLE token) {
    const auto information = TokenInformation(token, TokenIntegrityLevel);
    if (!information) {
        return false; // A system without integrity levels labels nothing.
    }
    const PSID level = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(information->data())->Label.Sid;
    const DWORD rid = *::GetSidSubAuthority(level, *::GetSidSubAuthorityCount(level) - 1);
    return rid > SECURITY_MANDATORY_MEDIUM_RID;
}

// The user that the process runs as, or nothing where its token cannot be read.
std::optional<std::vector<BYTE>> ProcessUser(DWORD processId) {
    const Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    HANDLE token = nullptr;
    if (!process || !::OpenProcessToken(process.get(), TOKEN_QUERY, &token)) {
        return std::nullopt;
    }
    const Handle ownedToken(token);
    return TokenUser(token);
}

bool SameSid(const std::vector<BYTE>& one, PSID other) {
    return other != nullptr && ::IsValidSid(other) &&
           ::EqualSid(const_cast<BYTE*>(one.data()), other); // EqualSid takes no const.
}

} // namespace

std::optional<CopyOwner> ThisProcessOwner() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return std::nullopt;
    }
    const Handle ownedToken(token);
    CopyOwner owner;
    const auto user = TokenUser(token);
    if (!user || !::ProcessIdToSessionId(::GetCurrentProcessId(), &owner.Session)) {
        return std::nullopt;
    }
    owner.User = *user;
    owner.Elevated = AboveMediumIntegrity(token);
    return owner;
}

std::wstring UserText(const CopyOwner& owner) {
    LPWSTR text = nullptr;
    if (!::ConvertSidToStringSidW(const_cast<BYTE*>(owner.User.data()), &text)) {
        return {};
    }
    std::wstring user(text);
    ::LocalFree(text);
    return user;
}

// The mutex's name has no "Global\" before it, so it lives in the session's own namespace; the
// pipe's namespace is the computer's, so its name carries the session.
CopyObjectNames NamesFor(const QString& name, const CopyOwner& owner) {
    const std::wstring scoped =
        name.toStdWString() + L"-" + UserText(owner) + L"-" + std::to_wstring(owner.Session);
    return {scoped, L"\\\\.\\pipe\\" + scoped};
}

// The user owns the objects and is the only one given access. A copy that runs elevated would
// otherwise label them high, and the user's other copies, at medium, could not open them.
ObjectSecurity::ObjectSecurity(const CopyOwner& owner) {
    const std::wstring user = UserText(owner);
    if (user.empty()) {
        return;
    }
    std::wstring rule = L"O:" + user + L"D:P(A;;GA;;;" + user + L")";
    if (owner.Elevated) {
        rule += L"S:(ML;;NW;;;ME)";
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::ConvertStringSecurityDescriptorToSecurityDescriptorW(rule.c_str(), SDDL_REVISION_1, &descriptor,
                                                               nullptr)) {
        descriptor_.reset(descriptor);
    }
}

std::optional<SECURITY_ATTRIBUTES> ObjectSecurity::Attributes() const {
    if (!descriptor_) {
        return std::nullopt;
    }
    return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), descriptor_.get(), FALSE};
}

bool OwnedBy(HANDLE object, const CopyOwner& owner) {
    PSID objectOwner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &objectOwner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    const std::unique_ptr<void, LocalMemoryFree> freed(descriptor);
    return SameSid(owner.User, objectOwner);
}

// Only a program with the restore privilege may give its object another user as owner; the server
// process's user, where it can be read, rules out even that. An elevated server's token may not
// be readable by the user's plain start, and Wine names no server process.
bool ServedBy(HANDLE pipe, const CopyOwner& owner) {
    if (!OwnedBy(pipe, owner)) {
        return false;
    }
    ULONG serverId = 0;
    if (!::GetNamedPipeServerProcessId(pipe, &serverId) || serverId == 0) {
        return true;
    }
    std::optional<std::vector<BYTE>> serverUser = ProcessUser(serverId);
    return !serverUser || SameSid(owner.User, serverUser->data());
}

} // namespace urokolad
