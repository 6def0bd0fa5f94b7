// SPDX-License-Identifier: GPL-3.0-or-later
// What both ends of the running copy's local socket make it of on Linux: its address, from the
// socket file's path, and a socket of the kind they speak on.
#pragma once

#include "app/posix/Descriptor.h"

#include <QByteArray>

#include <optional>
#include <sys/un.h>

namespace urokolad {

// The socket's address, or nothing where the path does not fit in one: such a socket can be
// neither made nor reached, and the program then runs as if it could not listen.
std::optional<sockaddr_un> AddressOf(const QByteArray& path);

// A stream socket that never blocks and is not passed on to programs started from this one; an
// empty descriptor where the system makes none.
Descriptor StreamSocket();

} // namespace urokolad
