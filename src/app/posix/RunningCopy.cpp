// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy on Linux: a local socket in the user's runtime folder, which no other user can
// reach, and beside it a lock file held while the copy runs. The lock settles which of several
// copies started at once listens; the others hand their options over once it does. A copy that
// was killed leaves its lock file and its socket behind: the lock file names a process that no
// longer runs, so QLockFile takes it over, and the socket, which nobody answers, is removed.
//
// The socket is the system's own, watched from Qt Core's event loop, rather than Qt Network's
// local socket: Qt Network would load Kerberos, its crypto and a proxy library at every start, for
// one small message now and then, and the start would take longer and more memory for it.
#include "app/RunningCopy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace urokolad {
namespace {

constexpr int ConnectRetryMilliseconds = 10; // While the listening copy's queue is full.
constexpr int AcceptPauseMilliseconds = 100; // While the process has no descriptor to spare.

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() { Close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_); // Not retried on EINTR: on Linux the descriptor is gone either way.
            fd_ = -1;
        }
    }

private:
    int fd_;
};

// The socket's address, or nothing where the path does not fit in one: such a socket can be
// neither made nor reached, and the program then runs as if it could not listen.
std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

int StreamSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Waits for the event on the descriptor until the deadline; false once it has passed.
bool WaitFor(int fd, short event, const QDeadlineTimer& deadline) {
    while (true) {
        pollfd watched{fd, event, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// One later start's connection, until its message has come: it is read as it comes, so that the
// event loop, and the window with it, never waits for a start that is slow to send.
class Connection final : public QObject {
public:
    Connection(int fd, QObject& owner, OptionsReceiver received)
        : QObject(&owner), fd_(fd), notifier_(fd, QSocketNotifier::Read, this),
          received_(std::move(received)) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    }

private:
    void Read() {
        char buffer[MaxMessageSize + 1];
        const qsizetype room = MaxMessageSize + 1 - message_.size();
        ssize_t got;
        do {
            got = ::recv(fd_.get(), buffer, static_cast<size_t>(room), 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        if (got <= 0) {
            End(); // The start went away before its message was whole: nothing to take.
            return;
        }
        message_.append(buffer, got);
        if (!message_.endsWith('\n') && message_.size() <= MaxMessageSize) {
            return; // The rest is still on its way.
        }
        const std::optional<StartOptions> options = ReadOptionsMessage(std::exchange(message_, {}));
        if (!options) {
            End(); // Not a start's message: its sender sees the end, with no answer.
            return;
        }
        // The answer is a few bytes on a socket nothing else was written to: it fits at once.
        ssize_t sent;
        do {
            sent = ::send(fd_.get(), TakenAnswer.constData(), static_cast<size_t>(TakenAnswer.size()),
                          MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        const OptionsReceiver received = received_;
        End();
        received(*options);
    }

    // Closed at once, so the start sees the end; the object itself goes once its handler is done.
    void End() {
        notifier_.setEnabled(false);
        fd_.Close();
        deleteLater();
    }

    Descriptor fd_;
    QSocketNotifier notifier_;
    OptionsReceiver received_;
    QByteArray message_;
};

// Listens while it lives, answering each later start once its whole message has come.
class SocketCopy final : public RunningCopy {
public:
    SocketCopy(OptionsReceiver receiver, std::unique_ptr<QLockFile> lock)
        : RunningCopy(std::move(receiver)), lock_(std::move(lock)) {}

    ~SocketCopy() override {
        connections_.reset(); // Each open connection closes with its object.
        if (listening_.valid()) {
            listening_.Close();
            ::unlink(path_.constData()); // Nobody is to find a socket that no copy answers.
        }
    }

    bool Listen(const QString& name) {
        path_ = QFile::encodeName(name);
        const std::optional<sockaddr_un> address = AddressOf(path_);
        if (!address) {
            return false;
        }
        ::unlink(path_.constData()); // A socket left by a copy that was killed, as the lock said.
        Descriptor fd(StreamSocket());
        if (!fd.valid() ||
            ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
            return false;
        }
        // The user's alone, as the runtime folder is; set before listening, so that no start
        // reaches it before.
        if (::chmod(path_.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd.get(), SOMAXCONN) != 0) {
            ::unlink(path_.constData());
            return false;
        }
        listening_ = std::move(fd);
        connections_ = std::make_unique<QObject>();
        accepting_ = new QSocketNotifier(listening_.get(), QSocketNotifier::Read, connections_.get());
        QObject::connect(accepting_, &QSocketNotifier::activated, connections_.get(), [this] { Accept(); });
        return true;
    }

private:
    void Accept() {
        while (true) {
            const int fd = ::accept4(listening_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                new Connection(fd, *connections_, [this](const StartOptions& options) { Receive(options); });
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: the start waits in the queue, and is taken a little
                // later rather than in a loop that keeps the event loop busy meanwhile.
                accepting_->setEnabled(false);
                QTimer::singleShot(AcceptPauseMilliseconds, connections_.get(),
                                   [this] { accepting_->setEnabled(true); });
            }
            return;
        }
    }

    std::unique_ptr<QLockFile> lock_; // Given back last, once nobody can reach the socket.
    QByteArray path_;
    Descriptor listening_;
    std::unique_ptr<QObject> connections_; // The listening's notifier and each open connection.
    QSocketNotifier* accepting_ = nullptr;
};

// Connects to the socket at the address, waiting until the deadline while its queue is full;
// nothing, if none listens there.
Descriptor Connect(const sockaddr_un& address, const QDeadlineTimer& deadline) {
    Descriptor fd(StreamSocket());
    if (!fd.valid()) {
        return fd;
    }
    while (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN && !deadline.hasExpired()) {
            ::poll(nullptr, 0, ConnectRetryMilliseconds);
            continue;
        }
        int failure = 0;
        socklen_t size = sizeof(failure);
        if (errno == EINPROGRESS && WaitFor(fd.get(), POLLOUT, deadline) &&
            ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &failure, &size) == 0 && failure == 0) {
            break;
        }
        fd.Close();
        break;
    }
    return fd;
}

// Hands the message to the copy that listens at the path: nothing, if none listens there.
std::optional<LaterStart> HandOver(const QString& path, const QByteArray& message) {
    const std::optional<sockaddr_un> address = AddressOf(QFile::encodeName(path));
    if (!address) {
        return std::nullopt;
    }
    const Descriptor fd = Connect(*address, QDeadlineTimer(AnswerMilliseconds));
    if (!fd.valid()) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(AnswerMilliseconds);
    for (qsizetype written = 0; written < message.size();) {
        const ssize_t sent = ::send(fd.get(), message.constData() + written,
                                    static_cast<size_t>(message.size() - written), MSG_NOSIGNAL);
        if (sent >= 0) {
            written += sent;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitFor(fd.get(), POLLOUT, deadline)) {
                return LaterStart::NoAnswer;
            }
        } else if (errno != EINTR) {
            return LaterStart::NoAnswer;
        }
    }
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < TakenAnswer.size()) {
        char buffer[16];
        const ssize_t got =
            ::recv(fd.get(), buffer, static_cast<size_t>(TakenAnswer.size() - answer.size()), 0);
        if (got > 0) {
            answer.append(buffer, got);
        } else if (got == 0) {
            break; // The copy closed without a whole answer.
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitFor(fd.get(), POLLIN, deadline)) {
                break;
            }
        } else if (errno != EINTR) {
            break;
        }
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
