// SPDX-License-Identifier: GPL-3.0-or-later
// Being started again after an upgrade: an installer that closes the running program to replace
// it starts again what registered with the system, with the arguments it registered, but not in
// the folder it ran in. One file per platform; only Windows has such a restart.
#pragma once

#include <QStringList>

#include <memory>

namespace urokolad {

class RestartRegistration {
public:
    virtual ~RestartRegistration() = default;
    // Registers the program to be started again with these arguments, in place of those registered
    // before, where an installer closes it; not after a crash, a hang or a restart of the computer.
    // Never fails and never reports: a program that is not started again is started by hand.
    virtual void StartAgainWith(const QStringList& arguments) = 0;
};

std::unique_ptr<RestartRegistration> SystemRestartRegistration();

} // namespace urokolad
