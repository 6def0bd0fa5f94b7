// SPDX-License-Identifier: GPL-3.0-or-later
// The power calls that keeping a Windows computer awake makes, behind one interface so that tests
// can refuse any of them and count them; each behaves as its Win32 namesake. And the inhibitor over
// given calls, which SystemSleepInhibitor gives the system's own.
#pragma once

#include "system/SleepInhibitor.h"

#include <windows.h>
#include <memory>

namespace urokolad {

class PowerCalls {
public:
    virtual ~PowerCalls() = default;

    virtual HANDLE CreateRequest(REASON_CONTEXT* context) = 0;                  // PowerCreateRequest
    virtual BOOL SetRequest(HANDLE request, POWER_REQUEST_TYPE type) = 0;       // PowerSetRequest
    virtual BOOL ClearRequest(HANDLE request, POWER_REQUEST_TYPE type) = 0;     // PowerClearRequest
    virtual EXECUTION_STATE SetThreadExecutionState(EXECUTION_STATE state) = 0; // SetThreadExecutionState
    virtual BOOL Close(HANDLE handle) = 0;                                      // CloseHandle
};

std::unique_ptr<PowerCalls> SystemPowerCalls();

std::unique_ptr<SleepInhibitor> PowerRequestSleepInhibitor(std::unique_ptr<PowerCalls> calls);

} // namespace urokolad
