// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy's end of its named pipe on Windows, which never makes the window's thread wait:
// every call on the pipe is overlapped and ends through a QWinEventNotifier on its event, so the
// clock ticks on while a later start is slow to speak. One instance of the pipe always waits for
// the next later start; each that connects is answered on an instance of its own, given a few
// seconds, then let go. The pipe's name is never left without an instance while the copy runs, so
// that no other program can take it over in between.
#pragma once

#include "app/RunningCopy.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <windows.h>
#include <functional>
#include <memory>
#include <string>

namespace urokolad {

class PipeInstance;

class PipeListener {
public:
    using Receiver = OptionsReceiver;

    // The security attributes are those every instance is made with.
    PipeListener(std::wstring name, SECURITY_ATTRIBUTES security, Receiver received);
    ~PipeListener();

    // Makes the pipe's first instance and waits on it. False where the name is another program's or
    // the system refuses: the copy then runs without hearing later starts, and tries again.
    bool Listen();

private:
    bool MakeListeningInstance(bool first);
    void KeepTrying();
    void Connected();

    std::wstring name_;
    SECURITY_ATTRIBUTES security_;
    Receiver received_;
    std::unique_ptr<PipeInstance> listening_;
    std::unique_ptr<QObject> connections_; // Each later start's, until it has been let go.
    int openConnections_ = 0;
    QTimer retry_;
};

} // namespace urokolad
