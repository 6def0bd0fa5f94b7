// SPDX-License-Identifier: GPL-3.0-or-later
// The listening socket and the later starts it answers, each read and answered as the event loop
// hears that it may be.
#include "app/posix/SocketListener.h"

#include "app/posix/LocalSocket.h"

#include <QFile>
#include <QTimer>

#include <cerrno>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace urokolad {
namespace {

constexpr int AcceptPauseMilliseconds = 100; // While the process has no descriptor to spare.

// One later start's connection, until its message has come: it is read as it comes, so that the
// event loop, and the window with it, never waits for a start that is slow to send.
class Connection final : public QObject {
    Q_OBJECT

public:
    Connection(int fd, QObject& owner, OptionsReceiver received)
        : QObject(&owner), fd_(fd), notifier_(fd, QSocketNotifier::Read, this),
          received_(std::move(received)) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, this, [this] { read(); });
    }

private:
    void read() {
        char buffer[MaxMessageSize + 1];
        const qsizetype room = MaxMessageSize + 1 - message_.size();
        ssize_t got;
        do {
            got = ::recv(fd_.Get(), buffer, static_cast<size_t>(room), 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        if (got <= 0) {
            end(); // The start went away before its message was whole: nothing to take.
            return;
        }
        message_.append(buffer, got);
        if (!message_.endsWith('\n') && message_.size() <= MaxMessageSize) {
            return; // The rest is still on its way.
        }
        const std::optional<StartOptions> options = ReadOptionsMessage(std::exchange(message_, {}));
        if (!options) {
            end(); // Not a start's message: its sender sees the end, with no answer.
            return;
        }
        // The answer is a few bytes on a socket nothing else was written to: it fits at once.
        ssize_t sent;
        do {
            sent = ::send(fd_.Get(), TakenAnswer.constData(), static_cast<size_t>(TakenAnswer.size()),
                          MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        const OptionsReceiver received = received_;
        end();
        received(*options);
    }

    // Closed at once, so the start sees the end; the object itself goes once its handler is done.
    void end() {
        notifier_.setEnabled(false);
        fd_.Close();
        deleteLater();
    }

    Descriptor fd_;
    QSocketNotifier notifier_;
    OptionsReceiver received_;
    QByteArray message_;
};

} // namespace

SocketListener::SocketListener(Receiver received) : received_(std::move(received)) {}

SocketListener::~SocketListener() {
    connections_.reset(); // Each open connection closes with its object.
    if (listening_.Valid()) {
        listening_.Close();
        ::unlink(path_.constData()); // Nobody is to find a socket that no copy answers.
    }
}

bool SocketListener::Listen(const QString& path) {
    path_ = QFile::encodeName(path);
    const std::optional<sockaddr_un> address = AddressOf(path_);
    if (!address) {
        return false;
    }
    ::unlink(path_.constData()); // A socket left by a copy that was killed, as the lock said.
    Descriptor fd = StreamSocket();
    if (!fd.Valid() ||
        ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        return false;
    }
    // The user's alone, as the runtime folder is; set before listening, so that no start reaches it
    // before.
    if (::chmod(path_.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd.Get(), SOMAXCONN) != 0) {
        ::unlink(path_.constData());
        return false;
    }
    listening_ = std::move(fd);
    connections_ = std::make_unique<QObject>();
    accepting_ = new QSocketNotifier(listening_.Get(), QSocketNotifier::Read, connections_.get());
    QObject::connect(accepting_, &QSocketNotifier::activated, connections_.get(), [this] { Accept(); });
    return true;
}

void SocketListener::Accept() {
    while (true) {
        const int fd = ::accept4(listening_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            new Connection(fd, *connections_, received_);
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

} // namespace urokolad

#include "SocketListener.moc"
