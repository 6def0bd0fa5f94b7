// SPDX-License-Identifier: GPL-3.0-or-later
// File calls under which the schedule file belongs to another account that the saving one may not
// make any file's owner, as on a computer that several accounts share: the file's security reads
// with that account as owner, and giving a file that owner is refused with ERROR_INVALID_OWNER, as
// Windows refuses an account without the restore privilege. Wine keeps no owners, so the refusal
// is made here. Shared by the kill test and its saver, which the argument below switches to them.
#pragma once

#include "FailingFileCalls.h"

#include <windows.h>
#include <string>
// After windows.h, which it builds on.
#include <sddl.h>

namespace urokolad::testing {

inline const std::wstring AnotherAccount = L"S-1-5-21-1-2-3-1001";
inline const std::wstring OwnedByAnotherAccountArgument = L"owned-by-another-account";

class OwnedByAnotherAccount : public FailingFileCalls {
public:
    OwnedByAnotherAccount() : FailingFileCalls(Step::None, 0) {}

    // The file's own permissions, as the system gives them, under the other account.
    DWORD NamedSecurity(const wchar_t* path, SECURITY_INFORMATION,
                        PSECURITY_DESCRIPTOR* descriptor) override {
        PSECURITY_DESCRIPTOR own = nullptr;
        const DWORD result = FailingFileCalls::NamedSecurity(path, DACL_SECURITY_INFORMATION, &own);
        if (result != ERROR_SUCCESS) {
            return result;
        }
        LPWSTR permissions = nullptr;
        const BOOL converted = ::ConvertSecurityDescriptorToStringSecurityDescriptorW(
            own, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &permissions, nullptr);
        ::LocalFree(own);
        if (!converted) {
            return ::GetLastError();
        }
        const std::wstring rule = L"O:" + AnotherAccount + permissions;
        ::LocalFree(permissions);
        return ::ConvertStringSecurityDescriptorToSecurityDescriptorW(rule.c_str(), SDDL_REVISION_1,
                                                                      descriptor, nullptr)
                   ? ERROR_SUCCESS
                   : ::GetLastError();
    }

    DWORD SetSecurity(HANDLE file, SECURITY_INFORMATION what, PSID owner, PACL dacl) override {
        if ((what & OWNER_SECURITY_INFORMATION) != 0) {
            ++OwnersRefused;
            return ERROR_INVALID_OWNER;
        }
        return FailingFileCalls::SetSecurity(file, what, owner, dacl);
    }

    int OwnersRefused = 0;
};

} // namespace urokolad::testing
