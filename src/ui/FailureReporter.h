// The one place where a handler's failure reaches the user.
//
// Every handler of the window runs through Run, so no exception crosses Qt's event loop. A failing
// tick fails again each second, also under its own open error box, whose loop keeps the timer
// running: while an error box is open, further failures are not shown but counted, and the next
// failure after the box is closed opens a new one. So there is never more than one error box.
#pragma once

#include "MessageBoxes.h"

#include <exception>

namespace urokolad {

class FailureReporter {
public:
    explicit FailureReporter(MessageBoxes& boxes) : boxes_(boxes) {}

    template <typename Handler> void Run(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& failure) {
            Report(failure.what());
        } catch (...) {
            Report("Unknown failure");
        }
    }

    int FailuresHeldBack() const { return failuresHeldBack_; }

private:
    void Report(const char* message);

    MessageBoxes& boxes_;
    bool errorBoxOpen_ = false;
    int failuresHeldBack_ = 0;
};

} // namespace urokolad
