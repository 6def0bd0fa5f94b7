// SPDX-License-Identifier: GPL-3.0-or-later
// The local socket's address and the socket itself.
#include "app/posix/LocalSocket.h"

#include <cstring>
#include <sys/socket.h>

namespace urokolad {

std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

Descriptor StreamSocket() {
    return Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

} // namespace urokolad
