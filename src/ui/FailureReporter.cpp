// SPDX-License-Identifier: GPL-3.0-or-later
// Reporting a failure in the error box, one box at a time, and a lasting tick failure once.
#include "ui/FailureReporter.h"

#include <QScopeGuard>

namespace urokolad {

void FailureReporter::Report(const QString& message) {
    if (errorBoxOpen_) {
        return;
    }
    errorBoxOpen_ = true;
    const auto boxClosed = qScopeGuard([this] { errorBoxOpen_ = false; });
    boxes_.ShowError(message);
}

void FailureReporter::ReportUnattendedFailure(const QString& message) {
    if (errorBoxOpen_ || message == lastUnattendedBoxMessage_) {
        return;
    }
    lastUnattendedBoxMessage_ = message;
    Report(message);
}

} // namespace urokolad
