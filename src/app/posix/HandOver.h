// SPDX-License-Identifier: GPL-3.0-or-later
// A later start's side of the running copy's local socket on Linux: it connects, sends its options
// and waits for the copy's answer, each with a deadline, being a program of its own that has nothing
// else to do meanwhile.
#pragma once

#include "app/RunningCopy.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace urokolad {

// Hands the message to the copy that listens at the socket's path: nothing, if none listens there.
std::optional<LaterStart> HandOver(const QString& path, const QByteArray& message);

} // namespace urokolad
