// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy on Linux: a local socket in the user's runtime folder, which no other user can
// reach, and beside it a lock file held while the copy runs. The lock settles which of several
// copies started at once listens; the others hand their options over once it does. A copy that
// was killed leaves its lock file and its socket behind: the lock file names a process that no
// longer runs, so QLockFile takes it over, and the socket, which nobody answers, is removed.
//
// A later start waits on the copy with deadlines (HandOver); the running copy never waits on a
// later start (SocketListener).
#include "app/RunningCopy.h"

#include "app/posix/HandOver.h"
#include "app/posix/SocketListener.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <memory>
#include <optional>
#include <utility>

namespace urokolad {
namespace {

// The running copy's own: the lock it holds and the socket it listens on.
class SocketCopy final : public RunningCopy {
public:
    SocketCopy(OptionsReceiver receiver, std::unique_ptr<QLockFile> lock)
        : RunningCopy(std::move(receiver)), lock_(std::move(lock)),
          listener_([this](const StartOptions& options) { Receive(options); }) {}

    bool Listen(const QString& path) { return listener_.Listen(path); }

private:
    std::unique_ptr<QLockFile> lock_; // Given back last, once nobody can reach the socket.
    SocketListener listener_;
};

} // namespace

CopyClaim ClaimCopyName(const QString& name, const QByteArray& message, OptionsReceiver receiver) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString path = folder + QLatin1Char('/') + name;
    const QDeadlineTimer deadline(ClaimMilliseconds);
    while (true) {
        if (const std::optional<LaterStart> handed = HandOver(path, message)) {
            return *handed;
        }
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        lock->setStaleLockTime(0); // Held for as long as the copy runs: stale only once it has ended.
        if (lock->tryLock(LockWaitMilliseconds)) {
            auto copy = std::make_unique<SocketCopy>(receiver, std::move(lock));
            if (!copy->Listen(path)) {
                break;
            }
            return copy;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            break;
        }
        if (deadline.hasExpired()) {
            return LaterStart::NoAnswer; // A copy holds the name, but has not listened in time.
        }
        QThread::msleep(LockWaitMilliseconds); // The copy with the lock is not listening yet.
    }
    // Without a runtime folder to listen in, the program still runs, as one copy would.
    return std::make_unique<RunningCopy>(std::move(receiver));
}

} // namespace urokolad
