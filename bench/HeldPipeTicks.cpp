// SPDX-License-Identifier: GPL-3.0-or-later
// How evenly a one-second timer ticks on the running copy's thread while another program holds
// the copy's pipe: connected and silent, connecting again each time the copy lets it go. The clock's
// ticks share that thread, so a wait on the pipe there would show as a late tick.
// Usage, under Wine through scripts/wine-run: held_pipe_ticks [seconds]
#include "app/RunningCopy.h"
#include "app/windows/CopyOwner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <windows.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

// Holds the pipe until told to stop, and counts how often the copy let it go.
void HoldPipe(const std::wstring& pipe, const std::atomic<bool>& stop, int& letGo) {
    while (!stop) {
        const HANDLE held =
            ::CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (held == INVALID_HANDLE_VALUE) {
            ::Sleep(10);
            continue;
        }
        DWORD waiting = 0;
        while (!stop && ::PeekNamedPipe(held, nullptr, 0, nullptr, &waiting, nullptr)) {
            ::Sleep(10);
        }
        letGo += stop ? 0 : 1;
        ::CloseHandle(held);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    const QString name = QStringLiteral("urokolad-bench-%1").arg(QCoreApplication::applicationPid());
    const urokolad::CopyClaim claim = urokolad::ClaimCopyName(name, urokolad::OptionsMessage({}), {});
    if (!std::holds_alternative<std::unique_ptr<urokolad::RunningCopy>>(claim)) {
        std::fprintf(stderr, "the name was not free\n");
        return 1;
    }

    std::atomic<bool> stop = false;
    int letGo = 0;
    std::thread holder(HoldPipe, urokolad::NamesFor(name, *urokolad::ThisProcessOwner()).Pipe,
                       std::cref(stop), std::ref(letGo));

    std::vector<qint64> intervals;
    QElapsedTimer sinceLastTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        intervals.push_back(sinceLastTick.restart());
        if (static_cast<int>(intervals.size()) == seconds) {
            QCoreApplication::quit();
        }
    });
    sinceLastTick.start();
    tick.start();
    application.exec();
    stop = true;
    holder.join();

    const auto [shortest, longest] = std::minmax_element(intervals.begin(), intervals.end());
    std::printf("ticks: %zu, shortest %lld ms, longest %lld ms; the copy let the silent holder go %d times\n",
                intervals.size(), static_cast<long long>(*shortest), static_cast<long long>(*longest), letGo);
    return 0;
}
