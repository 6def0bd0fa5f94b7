// SPDX-License-Identifier: GPL-3.0-or-later
// Watching one file that anybody may change, from a thread of the watch's own.
//
// The watch looks at the file whenever it may have changed: soon after the system reports a change
// to the file or its folder, and in any case when a check, once a period, finds the file's size or
// times changed, since a change made on a network share's other side is reported by nothing. The
// check comes often where the system does not report every change, and seldom where it does, as a
// guard against a lost report: each check wakes the program, which is most of what it costs. The
// look itself is the caller's: it reads the file and hands on what it read. It runs on the watch's
// thread, so that a share that does not answer holds up neither the window nor the clock.
#pragma once

#include <QString>
#include <QThread>

#include <chrono>
#include <functional>

namespace urokolad {

// How often the file's size and times are checked.
struct CheckPeriods {
    std::chrono::milliseconds WhereEveryChangeIsReported;
    std::chrono::milliseconds Elsewhere;
};

class FileWatch {
public:
    // Gives true once it has read the file to its end, or found that it is not there; false has the
    // next check look again, whatever the file's size and times say.
    using Look = std::function<bool()>;

    // Starts with a look, so that no change made before the watch began is missed.
    FileWatch(const QString& path, CheckPeriods periods, Look look);
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    // Waits for a look that is under way.
    ~FileWatch();

    // Has the next check look whatever the file's size and times say. From any thread.
    void LookAgain();

private:
    class Watcher;

    QThread thread_;
    Watcher* watcher_; // Lives on the thread, which deletes it as it finishes.
};

} // namespace urokolad
