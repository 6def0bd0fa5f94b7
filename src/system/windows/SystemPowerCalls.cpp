// SPDX-License-Identifier: GPL-3.0-or-later
// The power calls as the system makes them.
#include "system/windows/PowerCalls.h"

namespace urokolad {
namespace {

class SystemCalls : public PowerCalls {
public:
    HANDLE CreateRequest(REASON_CONTEXT* context) override { return ::PowerCreateRequest(context); }
    BOOL SetRequest(HANDLE request, POWER_REQUEST_TYPE type) override {
        return ::PowerSetRequest(request, type);
    }
    BOOL ClearRequest(HANDLE request, POWER_REQUEST_TYPE type) override {
        return ::PowerClearRequest(request, type);
    }
    EXECUTION_STATE SetThreadExecutionState(EXECUTION_STATE state) override {
        return ::SetThreadExecutionState(state);
    }
    BOOL Close(HANDLE handle) override { return ::CloseHandle(handle); }
};

} // namespace

std::unique_ptr<PowerCalls> SystemPowerCalls() { return std::make_unique<SystemCalls>(); }

} // namespace urokolad
