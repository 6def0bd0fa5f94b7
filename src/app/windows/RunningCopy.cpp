// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy on Windows: a named mutex that the copy owns while it runs, and a named pipe
// that it answers on, both named for its user and session and both the user's alone. The mutex
// settles which of several copies started at once listens; the others hand their options over once
// it does, to a pipe that they have checked is the user's. A copy that was killed leaves its mutex
// abandoned, which the next start owns all the same, and its pipe goes with its process.
//
// A later start waits on the copy with deadlines, being a program of its own that has nothing else
// to do; the running copy never waits on a later start (PipeListener).
#include "app/RunningCopy.h"

#include "app/windows/CopyOwner.h"
#include "app/windows/Handle.h"
#include "app/windows/PipeListener.h"

#include <QDeadlineTimer>

#include <windows.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace urokolad {
namespace {

DWORD Remaining(const QDeadlineTimer& deadline) {
    return static_cast<DWORD>(std::max<qint64>(0, deadline.remainingTime()));
}

// Waits for an overlapped call that began on the handle, cancelling it when the time is up.
// Gives the bytes it moved, or nothing if it failed or ran out of time.
std::optional<DWORD> Finish(HANDLE handle, OVERLAPPED& call, BOOL began, DWORD milliseconds) {
    DWORD moved = 0;
    if (!began && ::GetLastError() != ERROR_IO_PENDING) {
        return std::nullopt;
    }
    if (::WaitForSingleObject(call.hEvent, milliseconds) != WAIT_OBJECT_0) {
        ::CancelIoEx(handle, &call);
        ::GetOverlappedResult(handle, &call, &moved, TRUE); // The call must end before its buffer.
        return std::nullopt;
    }
    if (!::GetOverlappedResult(handle, &call, &moved, FALSE)) {
        return std::nullopt;
    }
    return moved;
}

// The running copy's own: the mutex it owns and the pipe it listens on, made with the owner's
// security, which the pipe's later instances are made with too.
class PipeCopy final : public RunningCopy {
public:
    PipeCopy(OptionsReceiver receiver, Handle mutex, ObjectSecurity security)
        : RunningCopy(std::move(receiver)), mutex_(std::move(mutex)), security_(std::move(security)) {}

    ~PipeCopy() override {
        listener_.reset();
        if (mutex_) {
            ::ReleaseMutex(mutex_.get()); // Only once nobody can reach the pipe.
        }
    }

    // Without its pipe, the copy still runs and keeps its mutex, so later starts find that it
    // runs; its listener tries again while it has no pipe.
    void Listen(const std::wstring& pipeName) {
        if (const std::optional<SECURITY_ATTRIBUTES> attributes = security_.Attributes()) {
            listener_ = std::make_unique<PipeListener>(
                pipeName, *attributes, [this](const StartOptions& options) { Receive(options); });
            listener_->Listen();
        }
    }

private:
    Handle mutex_;
    ObjectSecurity security_;
    std::unique_ptr<PipeListener> listener_;
};

// The owner's mutex, made now or as another copy of the owner made it; nothing where there is none
// of the owner's to be had. A copy that runs elevated, or one of an older version, may have made
// the mutex so that a start that is not elevated may only wait on it, which is all it needs.
Handle OwnersMutex(const std::wstring& name, const CopyOwner& owner, const ObjectSecurity& security) {
    std::optional<SECURITY_ATTRIBUTES> attributes = security.Attributes();
    if (!attributes) {
        return {};
    }
    Handle mutex(::CreateMutexW(&*attributes, FALSE, name.c_str()));
    if (!mutex && ::GetLastError() == ERROR_ACCESS_DENIED) {
        mutex.reset(::OpenMutexW(SYNCHRONIZE | READ_CONTROL, FALSE, name.c_str()));
    }
    if (mutex && !OwnedBy(mutex.get(), owner)) {
        return {}; // Another user's object under the name: nothing to wait for.
    }
    return mutex;
}

// Reads up to the end of a line, at most the given bytes, for at most the given time.
QByteArray ReadLine(HANDLE pipe, HANDLE event, int maxBytes, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    QByteArray line;
    char buffer[MaxMessageSize + 1];
    while (!line.endsWith('\n') && line.size() < maxBytes) {
        OVERLAPPED call{};
        call.hEvent = event;
        const auto wanted = static_cast<DWORD>(std::min<qsizetype>(maxBytes - line.size(), sizeof buffer));
        const std::optional<DWORD> read =
            Finish(pipe, call, ::ReadFile(pipe, buffer, wanted, nullptr, &call), Remaining(deadline));
        if (!read || *read == 0) {
            break;
        }
        line.append(buffer, static_cast<qsizetype>(*read));
    }
    return line;
}

bool Write(HANDLE pipe, HANDLE event, const QByteArray& bytes, int milliseconds) {
    OVERLAPPED call{};
    call.hEvent = event;
    const std::optional<DWORD> written = Finish(
        pipe, call, ::WriteFile(pipe, bytes.constData(), static_cast<DWORD>(bytes.size()), nullptr, &call),
        static_cast<DWORD>(milliseconds));
    return written == static_cast<DWORD>(bytes.size());
}

// Hands the message to the owner's copy that listens on the pipe: nothing, if none listens there or
// the pipe is not the owner's. The pipe's server may identify the start but never act as it.
std::optional<LaterStart> HandOver(const std::wstring& pipeName, const QByteArray& message,
                                   const CopyOwner& owner) {
    const QDeadlineTimer deadline(AnswerMilliseconds);
    Handle pipe;
    while (!(pipe = Owned(::CreateFileW(
                 pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                 FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr)))) {
        if (::GetLastError() != ERROR_PIPE_BUSY) {
            return std::nullopt;
        }
        // Every instance is answering another later start.
        if (!::WaitNamedPipeW(pipeName.c_str(), std::max<DWORD>(1, Remaining(deadline))) &&
            deadline.hasExpired()) {
            return LaterStart::NoAnswer;
        }
    }
    const Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!ServedBy(pipe.get(), owner)) {
        return std::nullopt;
    }
    if (!event || !Write(pipe.get(), event.get(), message, Remaining(deadline))) {
        return LaterStart::NoAnswer;
    }
    return ReadLine(pipe.get(), event.get(), static_cast<int>(TakenAnswer.size()), Remaining(deadline)) ==
                   TakenAnswer
               ? LaterStart::HandedOver
               : LaterStart::NoAnswer;
}

} // namespace

CopyClaim ClaimCopyNameAs(const CopyOwner& owner, const QString& name, const QByteArray& message,
                          OptionsReceiver receiver) {
    const CopyObjectNames names = NamesFor(name, owner);
    ObjectSecurity security(owner);
    Handle mutex = OwnersMutex(names.Mutex, owner, security);
    const QDeadlineTimer deadline(ClaimMilliseconds);
    for (DWORD pause = 0;; pause = LockWaitMilliseconds) {
        if (mutex) {
            const DWORD waited = ::WaitForSingleObject(mutex.get(), pause);
            if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) { // Abandoned: its copy was killed.
                break;
            }
            if (waited != WAIT_TIMEOUT) {
                mutex.reset();
            }
        }
        // A copy of the owner's that owns the mutex answers once it listens.
        if (const std::optional<LaterStart> handed = HandOver(names.Pipe, message, owner)) {
            return *handed;
        }
        if (!mutex) {
            break;
        }
        if (deadline.hasExpired()) {
            return LaterStart::NoAnswer;
        }
    }
    // The mutex is this copy's now, or there is none of the owner's to be had: this start runs as
    // the first copy would.
    auto copy = std::make_unique<PipeCopy>(std::move(receiver), std::move(mutex), std::move(security));
    copy->Listen(names.Pipe);
    return copy;
}

CopyClaim ClaimCopyName(const QString& name, const QByteArray& message, OptionsReceiver receiver) {
    if (const std::optional<CopyOwner> owner = ThisProcessOwner()) {
        return ClaimCopyNameAs(*owner, name, message, std::move(receiver));
    }
    // Without a user to make the names and the security of, the program still runs, as one copy would.
    return std::make_unique<RunningCopy>(std::move(receiver));
}

} // namespace urokolad
