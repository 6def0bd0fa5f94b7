// The running copy on Windows: a named pipe that the copy answers on, and a named mutex that it
// owns while it runs, both named for the user's security identifier as well, so that other users'
// copies run side by side. The mutex settles which of several copies started at once listens; the
// others hand their options over once it does. A copy that was killed leaves its mutex abandoned,
// which the next start owns all the same, and its pipe goes with its process.
//
// The pipe is overlapped, so that no wait is without an end: the window's thread hears it through
// a QWinEventNotifier on the event of its pending connection, and a later start that stops
// halfway through is given up after a few seconds.
#include "app/RunningCopy.h"

#include <QDeadlineTimer>
#include <QWinEventNotifier>

#include <windows.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <sddl.h>
#include <string>
#include <utility>
#include <vector>

namespace urokolad {
namespace {

constexpr int ClaimMilliseconds = 10000; // A copy that owns the mutex may still be starting.
constexpr int AnswerMilliseconds = 5000;
constexpr DWORD LockWaitMilliseconds = 100;
constexpr int GoodbyeMilliseconds = 1000;
constexpr DWORD PipeBufferSize = 512;

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

Handle Owned(HANDLE handle) { return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle); }

Handle NewEvent() { return Owned(::CreateEventW(nullptr, TRUE, FALSE, nullptr)); }

DWORD Remaining(const QDeadlineTimer& deadline) {
    return static_cast<DWORD>(std::max<qint64>(0, deadline.remainingTime()));
}

// The user's security identifier as text, "S-1-5-21-...", or empty where it cannot be read.
std::wstring UserSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    const Handle ownedToken(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    LPWSTR text = nullptr;
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size) ||
        !::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) {
        return {};
    }
    std::wstring sid(text);
    ::LocalFree(text);
    return sid;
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

// Reads up to the end of a line, at most the given bytes, for at most the given time.
QByteArray ReadLine(HANDLE pipe, int maxBytes, int milliseconds) {
    const Handle event = NewEvent();
    const QDeadlineTimer deadline(milliseconds);
    QByteArray line;
    char buffer[MaxMessageSize + 1];
    while (event && !line.endsWith('\n') && line.size() < maxBytes) {
        OVERLAPPED call{};
        call.hEvent = event.get();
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

bool Write(HANDLE pipe, const QByteArray& bytes, int milliseconds) {
    const Handle event = NewEvent();
    if (!event) {
        return false;
    }
    OVERLAPPED call{};
    call.hEvent = event.get();
    const std::optional<DWORD> written = Finish(
        pipe, call, ::WriteFile(pipe, bytes.constData(), static_cast<DWORD>(bytes.size()), nullptr, &call),
        static_cast<DWORD>(milliseconds));
    return written == static_cast<DWORD>(bytes.size());
}

// Answers each later start on the pipe, one at a time, while it lives.
class PipeCopy final : public RunningCopy {
public:
    PipeCopy(OptionsReceiver receiver, Handle mutex, std::wstring pipeName)
        : RunningCopy(std::move(receiver)), mutex_(std::move(mutex)), pipeName_(std::move(pipeName)) {}

    ~PipeCopy() override {
        notifier_.reset();
        if (pipe_) {
            ::CancelIoEx(pipe_.get(), &connection_);
            DWORD ignored = 0;
            ::GetOverlappedResult(pipe_.get(), &connection_, &ignored, TRUE);
        }
        pipe_.reset();
        ::ReleaseMutex(mutex_.get()); // Only once nobody can reach the pipe.
    }

    bool Listen() {
        // The first instance only: a pipe of this name that another process made is not joined.
        pipe_ = Owned(::CreateNamedPipeW(
            pipeName_.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, PipeBufferSize,
            PipeBufferSize, 0, nullptr));
        connected_ = NewEvent();
        if (!pipe_ || !connected_) {
            return false;
        }
        notifier_ = std::make_unique<QWinEventNotifier>(connected_.get());
        QObject::connect(notifier_.get(), &QWinEventNotifier::activated, [this] { AnswerLaterStart(); });
        return WaitForLaterStart();
    }

private:
    bool WaitForLaterStart() {
        ::ResetEvent(connected_.get());
        connection_ = OVERLAPPED{};
        connection_.hEvent = connected_.get();
        if (::ConnectNamedPipe(pipe_.get(), &connection_)) {
            return true; // Signalled already.
        }
        switch (::GetLastError()) {
        case ERROR_IO_PENDING:
            return true;
        case ERROR_PIPE_CONNECTED: // A later start came between the pipe's making and the call.
            ::SetEvent(connected_.get());
            return true;
        default:
            return false;
        }
    }

    // The pipe is free for the next later start before the message is carried out, since what
    // it runs may open a box whose own message loop hears the next one.
    void AnswerLaterStart() {
        const QByteArray message = ReadLine(pipe_.get(), MaxMessageSize + 1, AnswerMilliseconds);
        const bool whole = message.endsWith('\n');
        if (whole && Write(pipe_.get(), TakenAnswer, AnswerMilliseconds)) {
            // Disconnecting would throw away an answer not yet read: the later start closes first.
            ReadLine(pipe_.get(), 1, GoodbyeMilliseconds);
        }
        ::DisconnectNamedPipe(pipe_.get());
        WaitForLaterStart();
        if (whole) {
            Receive(message);
        }
    }

    Handle mutex_;
    std::wstring pipeName_;
    Handle pipe_;
    Handle connected_;
    OVERLAPPED connection_{};
    std::unique_ptr<QWinEventNotifier> notifier_;
};

// Hands the message to the copy that listens on the pipe: nothing, if none listens there.
std::optional<LaterStart> HandOver(const std::wstring& pipeName, const QByteArray& message) {
    const QDeadlineTimer deadline(AnswerMilliseconds);
    Handle pipe;
    while (!(pipe = Owned(::CreateFileW(pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr)))) {
        if (::GetLastError() != ERROR_PIPE_BUSY) {
            return std::nullopt;
        }
        // The copy is answering another later start.
        if (!::WaitNamedPipeW(pipeName.c_str(), std::max<DWORD>(1, Remaining(deadline))) &&
            deadline.hasExpired()) {
            return LaterStart::NoAnswer;
        }
    }
    if (!Write(pipe.get(), message, AnswerMilliseconds)) {
        return LaterStart::NoAnswer;
    }
    return ReadLine(pipe.get(), static_cast<int>(TakenAnswer.size()), AnswerMilliseconds) == TakenAnswer
               ? LaterStart::HandedOver
               : LaterStart::NoAnswer;
}

} // namespace

CopyClaim ClaimCopyName(const QString& name, const QByteArray& message, OptionsReceiver receiver) {
    const std::wstring scopedName = name.toStdWString() + L"-" + UserSid();
    const std::wstring pipeName = L"\\\\.\\pipe\\" + scopedName;
    Handle mutex = Owned(::CreateMutexW(nullptr, FALSE, scopedName.c_str()));
    const QDeadlineTimer deadline(ClaimMilliseconds);
    while (mutex) {
        if (const std::optional<LaterStart> handed = HandOver(pipeName, message)) {
            return *handed;
        }
        const DWORD waited = ::WaitForSingleObject(mutex.get(), LockWaitMilliseconds);
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) { // Abandoned: its copy was killed.
            auto copy = std::make_unique<PipeCopy>(receiver, std::move(mutex), pipeName);
            if (!copy->Listen()) {
                break;
            }
            return copy;
        }
        if (waited != WAIT_TIMEOUT) {
            break;
        }
        if (deadline.hasExpired()) {
            return LaterStart::NoAnswer; // A copy owns the mutex, but has not listened in time.
        }
    }
    // Without a pipe to listen on, the program still runs, as one copy would.
    return std::make_unique<RunningCopy>(std::move(receiver));
}

} // namespace urokolad
