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

#include "system/windows/PowerCalls.h"

#include <utility>

namespace urokolad {
namespace {

// Not const, as the context's field is not.
wchar_t Reason[] = L"Годинник уроків увімкнено";

HANDLE CreateRequest(PowerCalls& calls) {
    REASON_CONTEXT context{};
    context.Version = POWER_REQUEST_CONTEXT_VERSION;
    context.Flags = POWER_REQUEST_CONTEXT_SIMPLE_STRING;
    context.Reason.SimpleReasonString = Reason;
    return calls.CreateRequest(&context);
}

class PowerRequestInhibitor : public SleepInhibitor {
public:
    explicit PowerRequestInhibitor(std::unique_ptr<PowerCalls> calls)
        : calls_(std::move(calls)), request_(CreateRequest(*calls_)) {}

    ~PowerRequestInhibitor() override {
        AllowSleep();
        if (request_ != INVALID_HANDLE_VALUE) {
            calls_->Close(request_);
        }
    }

    // Power requests are counted, each set needing its clear, so a held request is not set again.
    void KeepAwake() override {
        if (requested_ || heldByThread_) {
            return;
        }
        if (request_ != INVALID_HANDLE_VALUE && calls_->SetRequest(request_, PowerRequestSystemRequired)) {
            requested_ = true;
        } else {
            calls_->SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED);
            heldByThread_ = true;
        }
    }

    void AllowSleep() override {
        if (requested_) {
            calls_->ClearRequest(request_, PowerRequestSystemRequired);
            requested_ = false;
        }
        if (heldByThread_) {
            calls_->SetThreadExecutionState(ES_CONTINUOUS);
            heldByThread_ = false;
        }
    }

private:
    const std::unique_ptr<PowerCalls> calls_;
    const HANDLE request_;
    bool requested_ = false;
    bool heldByThread_ = false;
};

} // namespace

std::unique_ptr<SleepInhibitor> PowerRequestSleepInhibitor(std::unique_ptr<PowerCalls> calls) {
    return std::make_unique<PowerRequestInhibitor>(std::move(calls));
}

std::unique_ptr<SleepInhibitor> SystemSleepInhibitor() {
    return PowerRequestSleepInhibitor(SystemPowerCalls());
}

} // namespace urokolad
