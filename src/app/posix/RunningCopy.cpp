// The running copy on Linux: a local socket in the user's runtime folder, which no other user can
// reach, and beside it a lock file held while the copy runs. The lock settles which of several
// copies started at once listens; the others hand their options over once it does. A copy that
// was killed leaves its lock file and its socket behind: the lock file names a process that no
// longer runs, so QLockFile takes it over, and the socket, which nobody answers, is removed.
#include "app/RunningCopy.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <memory>
#include <optional>
#include <utility>

namespace urokolad {
namespace {

constexpr int ClaimMilliseconds = 10000; // A copy that has the lock may still be starting.
constexpr int AnswerMilliseconds = 5000;
constexpr int LockWaitMilliseconds = 100;

// Listens while it lives, answering each later start once its whole message has come.
class SocketCopy final : public RunningCopy {
public:
    SocketCopy(OptionsReceiver receiver, std::unique_ptr<QLockFile> lock)
        : RunningCopy(std::move(receiver)), lock_(std::move(lock)) {}

    bool Listen(const QString& path) {
        QLocalServer::removeServer(path);
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(&server_, &QLocalServer::newConnection, [this] { AcceptLaterStarts(); });
        return server_.listen(path);
    }

private:
    void AcceptLaterStarts() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [this, socket, message = QByteArray()]() mutable { Read(*socket, message); });
        }
    }

    // The message so far is kept with its socket's handler, and goes with it.
    void Read(QLocalSocket& socket, QByteArray& message) {
        message += socket.read(MaxMessageSize + 1 - message.size());
        if (!message.endsWith('\n') && message.size() <= MaxMessageSize) {
            return; // The rest is still on its way.
        }
        socket.write(TakenAnswer);
        socket.disconnectFromServer();
        Receive(std::exchange(message, {}));
    }

    std::unique_ptr<QLockFile> lock_; // Given back last, once nobody can reach the socket.
    QLocalServer server_;
};

// Hands the message to the copy that listens at the path: nothing, if none listens there.
std::optional<LaterStart> HandOver(const QString& path, const QByteArray& message) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(AnswerMilliseconds)) {
        return std::nullopt;
    }
    socket.write(message);
    QByteArray answer;
    const QDeadlineTimer deadline(AnswerMilliseconds);
    while (!answer.endsWith('\n') && answer.size() < TakenAnswer.size() &&
           socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        answer += socket.read(TakenAnswer.size() - answer.size());
    }
    return answer == TakenAnswer ? LaterStart::HandedOver : LaterStart::NoAnswer;
}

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
