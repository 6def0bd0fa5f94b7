// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy's socket on Linux, as a slow, a foreign or a misplaced start would meet it:
// reachable by the user alone, never waiting on one start, and no socket where none fits.
#include "app/RunningCopy.h"

#include "app/LaterStarts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace urokolad {
namespace {

using testing::LaterStartHanding;
using testing::TestCopyName;

// The socket of the running copy under the name, in the runtime folder as the test runs it.
QByteArray SocketPath(const QString& name) {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                             QLatin1Char('/') + name);
}

// A start that speaks to the socket itself, as a slow or a foreign program would: connected, or -1.
int ConnectTo(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// All that the running copy sends until it closes, while this thread's event loop runs it; what
// came by then, if it does not close within the seconds.
QByteArray ReadToEnd(int fd, int seconds) {
    QByteArray got;
    QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        pollfd watched{fd, POLLIN, 0};
        if (::poll(&watched, 1, 10) <= 0) {
            continue;
        }
        char buffer[64];
        const ssize_t size = ::recv(fd, buffer, sizeof(buffer), 0);
        if (size <= 0) {
            return got;
        }
        got.append(buffer, size);
    }
    return got + "<still open>";
}

} // namespace

class PosixRunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { received_.clear(); }
    void onlyTheUserReachesTheSocket();
    void aStartThatSendsNothingKeepsNoOtherWaiting();
    void aMessageNotAStartsIsDroppedUnanswered();
    void aRuntimeFolderTooDeepForASocketLeavesOneCopyRunning();

private:
    // Claims the name as the running copy, which records what later starts hand over.
    CopyClaim claimRecording() {
        return ClaimCopyName(TestCopyName(), OptionsMessage({}),
                             [this](const StartOptions& options) { received_.push_back(options); });
    }

    std::vector<StartOptions> received_;
};

void PosixRunningCopyTest::onlyTheUserReachesTheSocket() {
    const CopyClaim first = claimRecording();
    QVERIFY(std::holds_alternative<std::unique_ptr<RunningCopy>>(first));
    struct stat status {};
    QCOMPARE(::stat(SocketPath(TestCopyName()).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    QCOMPARE(status.st_mode & (S_IRWXG | S_IRWXO), 0u);
    QCOMPARE(status.st_mode & (S_IRUSR | S_IWUSR), static_cast<mode_t>(S_IRUSR | S_IWUSR));
}

// The running copy reads as messages come, so one start that has connected and says nothing
// holds up neither the event loop nor the starts after it.
void PosixRunningCopyTest::aStartThatSendsNothingKeepsNoOtherWaiting() {
    const CopyClaim first = claimRecording();
    QVERIFY(std::holds_alternative<std::unique_ptr<RunningCopy>>(first));
    const int silent = ConnectTo(SocketPath(TestCopyName()));
    QVERIFY(silent >= 0);
    QCoreApplication::processEvents();

    QCOMPARE(LaterStartHanding(TestCopyName(), {2, true}), LaterStart::HandedOver);
    QCOMPARE(received_.size(), 1u);
    QVERIFY((received_[0] == StartOptions{2, true}));
    // The silent start's half of a message, finished now, is taken too.
    QCOMPARE(::send(silent, "--clock-on", 10, MSG_NOSIGNAL), 10);
    QCoreApplication::processEvents();
    QCOMPARE(::send(silent, "\n", 1, MSG_NOSIGNAL), 1);
    QCOMPARE(ReadToEnd(silent, 5), TakenAnswer);
    ::close(silent);
    QCOMPARE(received_.size(), 2u);
    QVERIFY((received_[1] == StartOptions{{}, true}));
}

// A message longer than any start's, or words that are no start's options, are dropped and go
// unanswered, so that their sender never takes them for handed over; it sees the end at once, and
// the running copy hears the next start as before.
void PosixRunningCopyTest::aMessageNotAStartsIsDroppedUnanswered() {
    const CopyClaim first = claimRecording();
    QVERIFY(std::holds_alternative<std::unique_ptr<RunningCopy>>(first));
    const QByteArray overlong = QByteArray("--clock-on ").repeated(MaxMessageSize / 11 + 1);
    QVERIFY(overlong.size() > MaxMessageSize);
    for (const QByteArray& words : {overlong, QByteArray("--schedule-type 9\n"), QByteArray("hello\n")}) {
        const int sender = ConnectTo(SocketPath(TestCopyName()));
        QVERIFY(sender >= 0);
        QCOMPARE(::send(sender, words.constData(), static_cast<size_t>(words.size()), MSG_NOSIGNAL),
                 static_cast<ssize_t>(words.size()));
        QCOMPARE(ReadToEnd(sender, 5), QByteArray());
        ::close(sender);
    }
    QVERIFY(received_.empty());

    QCOMPARE(LaterStartHanding(TestCopyName(), {1, false}), LaterStart::HandedOver);
    QCOMPARE(received_.size(), 1u);
}

// Where the runtime folder's path leaves no room for the socket's name in a socket address, no copy
// can listen: each start then runs on its own rather than not at all.
void PosixRunningCopyTest::aRuntimeFolderTooDeepForASocketLeavesOneCopyRunning() {
    QTemporaryDir top;
    const QString deep = top.filePath(QString(120, QLatin1Char('d')));
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
    const CopyClaim first = claimRecording();
    const CopyClaim second = claimRecording();
    const QString location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (before.isNull()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        qputenv("XDG_RUNTIME_DIR", before);
    }
    QCOMPARE(location, deep);
    QVERIFY(std::holds_alternative<std::unique_ptr<RunningCopy>>(first));
    QVERIFY(std::holds_alternative<std::unique_ptr<RunningCopy>>(second));
    // Nor is a socket made under a shortened path, in the folder above or elsewhere.
    const auto entries = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(deep).entryList(entries), QStringList());
    QCOMPARE(QDir(top.path()).entryList(entries), QStringList{QFileInfo(deep).fileName()});
}

} // namespace urokolad

QTEST_GUILESS_MAIN(urokolad::PosixRunningCopyTest)
#include "RunningCopyTest.moc"
