// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy's end of its local socket on Linux, which never makes the window's thread wait:
// the socket and each later start's connection are watched from the event loop, and a start's
// message is read as it comes, so the clock ticks on while a later start is slow to send. Each
// start is answered once its whole message has come and been read as a start's, then let go. The
// socket is the user's alone, and goes with the listener, so that nobody finds one that no copy
// answers.
//
// The socket is the system's own, watched from Qt Core's event loop, rather than Qt Network's
// local socket: Qt Network would load Kerberos, its crypto and a proxy library at every start, for
// one small message now and then, and the start would take longer and more memory for it.
#pragma once

#include "app/RunningCopy.h"
#include "app/posix/Descriptor.h"

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>

namespace urokolad {

class SocketListener {
public:
    using Receiver = OptionsReceiver;

    explicit SocketListener(Receiver received);
    ~SocketListener();

    // Makes the socket at the path, in place of one that a killed copy left there, and listens on
    // it. False where the path fits no socket or the system refuses: the copy then runs without
    // hearing later starts.
    bool Listen(const QString& path);

private:
    void Accept();

    Receiver received_;
    QByteArray path_;
    Descriptor listening_;
    std::unique_ptr<QObject> connections_; // The listening's notifier and each open connection.
    QSocketNotifier* accepting_ = nullptr;
};

} // namespace urokolad
