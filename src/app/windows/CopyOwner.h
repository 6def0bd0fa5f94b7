// SPDX-License-Identifier: GPL-3.0-or-later
// Who a running copy belongs to on Windows, and what keeps its mutex and its pipe that owner's
// alone. A copy belongs to a user in one sign-in session: each session of the user runs its own
// clock, as each user does, so the session and the user both go into the names. The mutex and the
// pipe are owned by the user and let nobody else in, and a later start hands its options only to
// a pipe that the user owns and the user's process serves: another account's program that takes
// the name first is never answered.
#pragma once

#include "app/RunningCopy.h"

#include <windows.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace urokolad {

struct LocalMemoryFree {
    void operator()(void* memory) const { ::LocalFree(memory); }
};

struct CopyOwner {
    std::vector<BYTE> User; // The user's security identifier.
    DWORD Session = 0;
    // Above the medium integrity level, as an elevated program runs: its objects are then labelled
    // medium, so that the user's copies that are not elevated still reach them.
    bool Elevated = false;
};

// The process's own user and session, or nothing where the system does not tell them.
std::optional<CopyOwner> ThisProcessOwner();

// The user's security identifier as text, "S-1-5-21-...".
std::wstring UserText(const CopyOwner& owner);

struct CopyObjectNames {
    std::wstring Mutex;
    std::wstring Pipe;
};

CopyObjectNames NamesFor(const QString& name, const CopyOwner& owner);

// The security that the owner's mutex and pipe are made with: the user owns them, and only the
// user has access.
class ObjectSecurity {
public:
    explicit ObjectSecurity(const CopyOwner& owner);

    // Nothing where the descriptor could not be made: the objects are then not made either.
    std::optional<SECURITY_ATTRIBUTES> Attributes() const;

private:
    std::unique_ptr<void, LocalMemoryFree> descriptor_;
};

// Whether the user owns the object, as the user's mutex and pipe are made.
bool OwnedBy(HANDLE object, const CopyOwner& owner);

// Whether the pipe's server is the owner's: the pipe is owned by the user, and the process that
// serves it runs as the user wherever the system names that process and lets its user be read.
bool ServedBy(HANDLE pipe, const CopyOwner& owner);

// Claims the name as a copy of the given owner would. The program claims as its own process runs;
// tests claim as another user or session would.
CopyClaim ClaimCopyNameAs(const CopyOwner& owner, const QString& name, const QByteArray& message,
                          OptionsReceiver receiver);

} // namespace urokolad
