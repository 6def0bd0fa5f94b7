// SPDX-License-Identifier: GPL-3.0-or-later
// The watch's thread: the system's reports, the periodic check and the looks.
#include "system/FileWatch.h"

#include "system/ChangeReports.h"
#include "system/FileStamp.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <atomic>
#include <optional>
#include <utility>

namespace urokolad {
namespace {

// A save makes several reports in a row (the temporary file written, renamed, the folder changed);
// one look a moment after the first takes them all. It is not put off by later reports, which a
// folder written to all the time would never stop giving.
constexpr std::chrono::milliseconds ReportsSettle(100);

} // namespace

class FileWatch::Watcher : public QObject {
    Q_OBJECT

public:
    Watcher(QString path, CheckPeriods periods, Look look)
        : path_(std::move(path)), periods_(periods), look_(std::move(look)) {}

    // On the watch's thread, where the timers and the system's watcher must live, and where asking
    // about a share that does not answer stops nothing else.
    void start() {
        const QString folder = QFileInfo(path_).absolutePath();
        auto* checks = new QTimer(this);
        connect(checks, &QTimer::timeout, this, &Watcher::check);
        checks->start(SystemReportsEveryChangeIn(folder) ? periods_.WhereEveryChangeIsReported
                                                         : periods_.Elsewhere);
        settle_ = new QTimer(this);
        settle_->setSingleShot(true);
        settle_->setInterval(ReportsSettle);
        connect(settle_, &QTimer::timeout, this, [this] { lookNow(StampOf(path_)); });
        systemWatcher_ = new QFileSystemWatcher(this);
        const auto reported = [this] {
            if (!settle_->isActive()) {
                settle_->start();
            }
        };
        connect(systemWatcher_, &QFileSystemWatcher::fileChanged, this, reported);
        connect(systemWatcher_, &QFileSystemWatcher::directoryChanged, this, reported);
        systemWatcher_->addPath(folder);
        lookNow(StampOf(path_));
    }

    // Has the next check look whatever the file's stamp says. From any thread.
    void lookAgain() { lookAgain_ = true; }

private:
    void check() {
        const FileStamp now = StampOf(path_);
        if (now != lookedAt_ || lookAgain_) {
            lookNow(now);
        }
    }

    // The file is watched afresh before the look, so that the system reports a change made while
    // the look reads; the stamp is taken before it too, so that the check finds such a change even
    // where nothing reports it.
    void lookNow(const FileStamp& before) {
        lookAgain_ = false;
        watchFileAfresh();
        if (look_()) {
            lookedAt_ = before;
        } else {
            lookedAt_.reset();
        }
    }

    // A file replaced by rename is a new file, which the system's watch on the old one never sees.
    void watchFileAfresh() {
        if (systemWatcher_->files().contains(path_)) {
            systemWatcher_->removePath(path_);
        }
        if (QFileInfo::exists(path_)) {
            systemWatcher_->addPath(path_);
        }
    }

    QString path_;
    CheckPeriods periods_;
    Look look_;
    QTimer* settle_ = nullptr;
    QFileSystemWatcher* systemWatcher_ = nullptr;
    std::optional<FileStamp> lookedAt_; // The stamp at the last look that read the file whole.
    std::atomic<bool> lookAgain_{false};
};

FileWatch::FileWatch(const QString& path, CheckPeriods periods, Look look)
    : watcher_(new Watcher(path, periods, std::move(look))) {
    watcher_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, watcher_, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        watcher_, [watcher = watcher_] { watcher->start(); }, Qt::QueuedConnection);
    thread_.setObjectName(QStringLiteral("FileWatch"));
    thread_.start();
}

FileWatch::~FileWatch() {
    thread_.quit();
    thread_.wait();
}

void FileWatch::LookAgain() { watcher_->lookAgain(); }

} // namespace urokolad
#include "FileWatch.moc"
