// The one place where a handler's failure reaches the user.
//
// Every handler of the window runs through Run or, the clock's tick, through RunTick, so no
// exception crosses Qt's event loop. A failing tick fails again each second, also under its own
// open error box, whose loop keeps the timer running: while an error box is open, further failures
// are held back, so there is never more than one error box. Once that box is closed, a
// tick that fails with the same message again is held back too, until something has changed that
// could mend or move the failure (a tick that succeeds, or whatever the window reports through
// ForgetLastTickFailure); otherwise a lasting failure would reopen its box a second after each close
// and take the clicks meant for the menu. Failures of the other handlers are shown every time.
#pragma once

#include "ui/MessageBoxes.h"
#include "ui/ScheduleText.h"

#include <QString>

#include <exception>
#include <optional>

namespace urokolad {

class FailureReporter {
public:
    explicit FailureReporter(MessageBoxes& boxes) : boxes_(boxes) {}

    template <typename Handler> void Run(Handler&& handler) noexcept {
        RunReporting(handler, [this](const QString& message) { Report(message); });
    }

    template <typename Tick> void RunTick(Tick&& tick) noexcept {
        if (RunReporting(tick, [this](const QString& message) { ReportTickFailure(message); })) {
            lastTickBoxMessage_.reset();
        }
    }

    // The user edited the day, switched the clock on, or stepped to another day or schedule type:
    // the next failing tick shows its box, whatever its message.
    void ForgetLastTickFailure() { lastTickBoxMessage_.reset(); }

private:
    // Gives whether the handler succeeded.
    template <typename Handler, typename Reporter>
    bool RunReporting(Handler& handler, Reporter report) noexcept {
        try {
            handler();
            return true;
        } catch (const std::exception& failure) {
            report(FromUtf8(failure.what()));
        } catch (...) {
            report(QStringLiteral("Unknown failure"));
        }
        return false;
    }

    void Report(const QString& message);
    void ReportTickFailure(const QString& message);

    MessageBoxes& boxes_;
    bool errorBoxOpen_ = false;
    std::optional<QString> lastTickBoxMessage_; // The message of the last box that a tick opened.
};

} // namespace urokolad
