// SPDX-License-Identifier: GPL-3.0-or-later
// Later starts as the running copy's tests make them: under a name of the test's own, handed over
// from a thread of their own as they would be from a process of their own.
#pragma once

#include "app/RunningCopy.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <future>
#include <variant>

namespace urokolad::testing {

// So that a program running on the same machine is never reached.
inline QString TestCopyName() {
    return QStringLiteral("urokolad-test-%1").arg(QCoreApplication::applicationPid());
}

// The later start, run in a thread while this one's event loop answers it.
inline LaterStart LaterStartHanding(const QString& name, const StartOptions& options) {
    std::future<CopyClaim> laterStart =
        std::async(std::launch::async, [&] { return ClaimCopyName(name, OptionsMessage(options), {}); });
    while (laterStart.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    CopyClaim claim = laterStart.get();
    if (!std::holds_alternative<LaterStart>(claim)) {
        qFatal("the later start became a running copy of its own");
    }
    return std::get<LaterStart>(claim);
}

} // namespace urokolad::testing
