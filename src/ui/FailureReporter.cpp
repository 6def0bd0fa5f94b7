// Reporting a failure in the error box, one box at a time.
#include "FailureReporter.h"

#include <QScopeGuard>

namespace urokolad {

void FailureReporter::Report(const char* message) {
    if (errorBoxOpen_) {
        ++failuresHeldBack_;
        return;
    }
    errorBoxOpen_ = true;
    const auto boxClosed = qScopeGuard([this] { errorBoxOpen_ = false; });
    boxes_.ShowError(QString::fromUtf8(message));
}

} // namespace urokolad
