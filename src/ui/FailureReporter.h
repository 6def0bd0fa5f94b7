// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where a handler's failure reaches the user.
//
// Every handler of the window runs through Run, or, when nobody gave it (the clock's tick, and the
// following of a schedule file that someone else changed), through RunUnattended, so no exception
// crosses Qt's event loop. A failing tick fails again each second, also under its own open error
// box, whose loop keeps the timer running: while an error box is open, further failures are held
// back, so there is never more than one error box. Once that box is closed, an unattended failure
// with the same message is held back too, until something has changed that could mend or move it
// (an unattended handler that succeeds, or whatever the window reports through
// ForgetLastUnattendedFailure); otherwise a lasting failure would reopen its box a second after
// each close and take the clicks meant for the menu. Failures of the other handlers are shown every
// time.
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

    template <typename Handler> void RunUnattended(Handler&& handler) noexcept {
        if (RunReporting(handler, [this](const QString& message) { ReportUnattendedFailure(message); })) {
            lastUnattendedBoxMessage_.reset();
        }
    }

    // The user edited the day, switched the clock on, or stepped to another day or schedule type, or
    // the day came anew from the file: the next unattended failure shows its box, whatever its
    // message.
    void ForgetLastUnattendedFailure() { lastUnattendedBoxMessage_.reset(); }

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
    void ReportUnattendedFailure(const QString& message);

    MessageBoxes& boxes_;
    bool errorBoxOpen_ = false;
    std::optional<QString> lastUnattendedBoxMessage_; // The last box that an unattended failure opened.
};

} // namespace urokolad
