// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting to the running copy, sending the message and reading the answer, without blocking
// past a deadline.
#include "app/posix/HandOver.h"

#include "app/posix/Descriptor.h"
#include "app/posix/LocalSocket.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace urokolad {
namespace {

constexpr int ConnectRetryMilliseconds = 10; // While the listening copy's queue is full.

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

// Connects to the socket at the address, waiting until the deadline while its queue is full;
// nothing, if none listens there.
Descriptor Connect(const sockaddr_un& address, const QDeadlineTimer& deadline) {
    Descriptor fd = StreamSocket();
    if (!fd.Valid()) {
        return fd;
    }
    while (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN && !deadline.hasExpired()) {
            ::poll(nullptr, 0, ConnectRetryMilliseconds);
            continue;
        }
        int failure = 0;
        socklen_t size = sizeof(failure);
        if (errno == EINPROGRESS && WaitFor(fd.Get(), POLLOUT, deadline) &&
            ::getsockopt(fd.Get(), SOL_SOCKET, SO_ERROR, &failure, &size) == 0 && failure == 0) {
            break;
        }
        fd.Close();
        break;
    }
    return fd;
}

} // namespace

std::optional<LaterStart> HandOver(const QString& path, const QByteArray& message) {
    const std::optional<sockaddr_un> address = AddressOf(QFile::encodeName(path));
    if (!address) {
        return std::nullopt;
    }
    const Descriptor fd = Connect(*address, QDeadlineTimer(AnswerMilliseconds));
    if (!fd.Valid()) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(AnswerMilliseconds);
    for (qsizetype written = 0; written < message.size();) {
        const ssize_t sent = ::send(fd.Get(), message.constData() + written,
                                    static_cast<size_t>(message.size() - written), MSG_NOSIGNAL);
        if (sent >= 0) {
            written += sent;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitFor(fd.Get(), POLLOUT, deadline)) {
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
            ::recv(fd.Get(), buffer, static_cast<size_t>(TakenAnswer.size() - answer.size()), 0);
        if (got > 0) {
            answer.append(buffer, got);
        } else if (got == 0) {
            break; // The copy closed without a whole answer.
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!WaitFor(fd.Get(), POLLIN, deadline)) {
                break;
            }
        } else if (errno != EINTR) {
            break;
        }
    }
    return answer == TakenAnswer ? LaterStart::HandedOver : LaterStart::NoAnswer;
}

} // namespace urokolad
