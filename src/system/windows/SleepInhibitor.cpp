// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a Windows computer awake through a power request: PowerCreateRequest makes it once, with
// the reason in Ukrainian, which `powercfg /requests` shows to IT under SYSTEM; PowerSetRequest
// asks that the system stay awake when the clock goes on, and PowerClearRequest lets it sleep when
// the clock goes off. The display may still turn off. The request lasts until its handle is closed,
// when the program ends.
//
// Where the request cannot be made or set, SetThreadExecutionState keeps the computer awake as
// before, without the reason; that state belongs to the calling thread, which is the window's one
// thread for every call.
#include "system/SleepInhibitor.h"

#include <windows.h>

namespace urokolad {
namespace {

// Not const, as the context's field is not.
wchar_t Reason[] = L"Годинник уроків увімкнено";

HANDLE CreateRequest() {
    REASON_CONTEXT context{};
    context.Version = POWER_REQUEST_CONTEXT_VERSION;
    context.Flags = POWER_REQUEST_CONTEXT_SIMPLE_STRING;
    context.Reason.SimpleReasonString = Reason;
    return ::PowerCreateRequest(&context);
}

class PowerRequestSleepInhibitor : public SleepInhibitor {
public:
    ~PowerRequestSleepInhibitor() override {
        AllowSleep();
        if (request_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(request_);
        }
    }

    // Power requests are counted, each set needing its clear, so a held request is not set again.
    void KeepAwake() override {
        if (requested_ || heldByThread_) {
            return;
        }
        if (request_ != INVALID_HANDLE_VALUE && ::PowerSetRequest(request_, PowerRequestSystemRequired)) {
            requested_ = true;
        } else {
            ::SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED);
            heldByThread_ = true;
        }
    }

    void AllowSleep() override {
        if (requested_) {
            ::PowerClearRequest(request_, PowerRequestSystemRequired);
            requested_ = false;
        }
        if (heldByThread_) {
            ::SetThreadExecutionState(ES_CONTINUOUS);
            heldByThread_ = false;
        }
    }

private:
    const HANDLE request_ = CreateRequest();
    bool requested_ = false;
    bool heldByThread_ = false;
};

} // namespace

std::unique_ptr<SleepInhibitor> SystemSleepInhibitor() {
    return std::make_unique<PowerRequestSleepInhibitor>();
}

} // namespace urokolad
