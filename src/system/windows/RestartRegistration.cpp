// SPDX-License-Identifier: GPL-3.0-or-later
// Being started again on Windows: RegisterApplicationRestart records the arguments with the
// process, and the Restart Manager, through which an installer closes and starts again the
// programs that hold its files, starts the program again with them after RmRestart. The flags keep
// it to that: no restart after a crash, a hang or a restart of the computer, which the Startup
// entry covers. Registering again replaces the arguments; Windows takes them as late as the
// installer's WM_QUERYENDSESSION, and registering each change keeps them right even for a copy
// that is closed by force.
#include "system/RestartRegistration.h"

#include "system/windows/QuotedArguments.h"

#include <windows.h>

namespace urokolad {
namespace {

class RestartManagerRegistration : public RestartRegistration {
public:
    // A command line too long for the system (RESTART_MAX_CMD_LINE characters) is refused, and
    // the registration before it stands.
    void StartAgainWith(const QStringList& arguments) override {
        ::RegisterApplicationRestart(QuotedArguments(arguments).c_str(),
                                     RESTART_NO_CRASH | RESTART_NO_HANG | RESTART_NO_REBOOT);
    }
};

} // namespace

std::unique_ptr<RestartRegistration> SystemRestartRegistration() {
    return std::make_unique<RestartManagerRegistration>();
}

} // namespace urokolad
