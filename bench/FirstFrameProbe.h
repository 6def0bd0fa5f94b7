// SPDX-License-Identifier: GPL-3.0-or-later
// Reports, for one run of a window under X, when its first frame was painted and how much memory
// the process took at its peak, then ends the run.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace urokolad::bench {

inline long long WallClockMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}

inline long PeakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// Prints "first_frame_us=<wall clock of the first paint> peak_rss_kb=<peak>" and quits one second
// after the first paint, so the peak includes the window at rest.
class FirstFrameProbe : public QObject {
    Q_OBJECT

public:
    explicit FirstFrameProbe(QWidget& window) : window_(window) { window_.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && firstFrame_ == 0) {
            QTimer::singleShot(0, this, [this] { firstFrame_ = WallClockMicroseconds(); });
            QTimer::singleShot(1000, this, [this] {
                std::printf("first_frame_us=%lld peak_rss_kb=%ld\n", firstFrame_, PeakResidentKilobytes());
                std::fflush(stdout);
                QApplication::quit();
            });
            firstFrame_ = -1;
        }
        return false;
    }

private:
    QWidget& window_;
    long long firstFrame_ = 0;
};

} // namespace urokolad::bench
