// SPDX-License-Identifier: GPL-3.0-or-later
// Being started again on Linux: a package upgrade leaves the running program alone, and nothing
// registers a restart.
#include "system/RestartRegistration.h"

namespace urokolad {
namespace {

class NoRestartRegistration : public RestartRegistration {
public:
    void StartAgainWith(const QStringList&) override {}
};

} // namespace

std::unique_ptr<RestartRegistration> SystemRestartRegistration() {
    return std::make_unique<NoRestartRegistration>();
}

} // namespace urokolad
