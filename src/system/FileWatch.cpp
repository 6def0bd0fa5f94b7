// The watch's thread: the system's reports, the periodic check and the looks.
#include "system/FileWatch.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <atomic>
#include <optional>
#include <utility>

namespace urokolad {
namespace {

// A save makes several reports in a row (the temporary file written, renamed, the folder changed);
// one look a moment after the first takes them all.
constexpr std::chrono::milliseconds ReportsSettle(100);

// What one call for the file's attributes tells, the only request a check makes: on a share, one
// small round trip. A replacement by rename changes the metadata time even where the size and the
// modification time come out the same.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime metadataChanged;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) {
        return {};
    }
    return {true, file.size(), file.lastModified(), file.metadataChangeTime()};
}

} // namespace

class FileWatch::Watcher : public QObject {
public:
    Watcher(QString path, std::chrono::milliseconds period, Look look)
        : path_(std::move(path)), period_(period), look_(std::move(look)) {}

    // On the watch's thread, where the timers and the system's watcher must live.
    void Start() {
        auto* check = new QTimer(this);
        connect(check, &QTimer::timeout, this, &Watcher::Check);
        check->start(period_);
        settle_ = new QTimer(this);
        settle_->setSingleShot(true);
        settle_->setInterval(ReportsSettle);
        connect(settle_, &QTimer::timeout, this, [this] { LookNow(StampOf(path_)); });
        systemWatcher_ = new QFileSystemWatcher(this);
        const auto reported = [this] { settle_->start(); };
        connect(systemWatcher_, &QFileSystemWatcher::fileChanged, this, reported);
        connect(systemWatcher_, &QFileSystemWatcher::directoryChanged, this, reported);
        systemWatcher_->addPath(QFileInfo(path_).absolutePath());
        LookNow(StampOf(path_));
    }

    std::atomic<bool> lookAgain{false};

private:
    void Check() {
        const FileStamp now = StampOf(path_);
        if (now != lookedAt_ || lookAgain) {
            LookNow(now);
        }
    }

    // The stamp is taken before the look, so that a change during the look shows at the next check.
    void LookNow(const FileStamp& before) {
        lookAgain = false;
        if (look_()) {
            lookedAt_ = before;
        } else {
            lookedAt_.reset();
        }
        WatchFileAfresh();
    }

    // A file replaced by rename is a new file, which the system's watch on the old one never sees.
    void WatchFileAfresh() {
        if (systemWatcher_->files().contains(path_)) {
            systemWatcher_->removePath(path_);
        }
        if (QFileInfo::exists(path_)) {
            systemWatcher_->addPath(path_);
        }
    }

    QString path_;
    std::chrono::milliseconds period_;
    Look look_;
    QTimer* settle_ = nullptr;
    QFileSystemWatcher* systemWatcher_ = nullptr;
    std::optional<FileStamp> lookedAt_; // The stamp at the last look that read the file whole.
};

FileWatch::FileWatch(const QString& path, std::chrono::milliseconds period, Look look)
    : watcher_(new Watcher(path, period, std::move(look))) {
    watcher_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, watcher_, &QObject::deleteLater);
    QMetaObject::invokeMethod(watcher_, [watcher = watcher_] { watcher->Start(); }, Qt::QueuedConnection);
    thread_.setObjectName(QStringLiteral("FileWatch"));
    thread_.start();
}

FileWatch::~FileWatch() {
    thread_.quit();
    thread_.wait();
}

void FileWatch::LookAgain() { watcher_->lookAgain = true; }

} // namespace urokolad
