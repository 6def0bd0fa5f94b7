// Keeping a Windows computer awake: SetThreadExecutionState tells the power manager that the
// system is required, so that it does not sleep when idle; the display may still turn off. The
// state belongs to the calling thread, which is the window's one thread for both calls.
#include "system/SleepInhibitor.h"

#include <windows.h>

namespace urokolad {
namespace {

class ExecutionStateSleepInhibitor : public SleepInhibitor {
public:
    ~ExecutionStateSleepInhibitor() override { AllowSleep(); }

    void KeepAwake() override { ::SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED); }
    void AllowSleep() override { ::SetThreadExecutionState(ES_CONTINUOUS); }
};

} // namespace

std::unique_ptr<SleepInhibitor> SystemSleepInhibitor() {
    return std::make_unique<ExecutionStateSleepInhibitor>();
}

} // namespace urokolad
