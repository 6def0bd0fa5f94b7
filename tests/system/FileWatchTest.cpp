// SPDX-License-Identifier: GPL-3.0-or-later
// The watch on a file: what the system reports is looked at soon, a file replaced by rename is
// watched afresh, a look that could not read the file comes again each period until it can, and a
// file that nobody touches is looked at once, at the start. A local disk reports every change, a
// share named by its UNC path none, and the check's period follows; the end-to-end test on a Samba
// share has a mounted share.
#include "system/FileWatch.h"

#include "system/ChangeReports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>

namespace urokolad {

using namespace std::chrono_literals;

class FileWatchTest : public QObject {
    Q_OBJECT

private:
    // A watch whose looks read the whole file, as the program's do, and count themselves as they
    // begin.
    std::unique_ptr<FileWatch> makeWatch(std::chrono::milliseconds period) {
        return std::make_unique<FileWatch>(path_, CheckPeriods{period, period}, [this] {
            ++looks_;
            QThread::msleep(lookTakes_.count());
            QFile file(path_);
            if (file.open(QIODevice::ReadOnly)) {
                file.readAll();
            }
            return readsWhole_.load();
        });
    }

    // Puts the new file beside it in the file's place, as a save does, and tells whether it is
    // there; asked again once it is, it does nothing, as QTRY_VERIFY asks.
    static bool replaced(const QString& path, const QString& replacement) {
        if (QFile::exists(replacement)) {
            QFile::remove(path);
            QFile::rename(replacement, path);
        }
        return !QFile::exists(replacement);
    }

    void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder_;
    QString path_;
    std::atomic<int> looks_ = 0;
    std::atomic<bool> readsWhole_ = true;
    std::chrono::milliseconds lookTakes_{0};

    static constexpr std::chrono::hours NoCheck{1}; // Only the system's reports lead to a look.
    static constexpr int Soon = 2000;               // Milliseconds; the reports' own delay is a tenth.
    // A school's share by a name that no server answers to, in the form both systems read as UNC.
    inline static const QString UncFolder = QStringLiteral("//urokolad-test-server/school");

private slots:
    void init() {
        path_ = folder_.filePath(QStringLiteral("data.txt"));
        QFile::remove(path_);
        looks_ = 0;
        readsWhole_ = true;
        lookTakes_ = 0ms;
    }

    void theTemporaryFolderIsOnADiskThatReportsEveryChange() {
        QVERIFY(SystemReportsEveryChangeIn(QDir::tempPath()));
        QVERIFY(SystemReportsEveryChangeIn(folder_.path()));
    }

    void aShareNamedByItsUncPathReportsNoChange() { QVERIFY(!SystemReportsEveryChangeIn(UncFolder)); }

    // The check's period is the one for the kind of folder that holds the file: the other period
    // is an hour here, so only the right one brings the looks of a file that cannot be read.
    void theCheckComesAsOftenAsTheFoldersKindAsks_data() {
        QTest::addColumn<bool>("onTheLocalDisk");
        QTest::newRow("a local disk: the period where every change is reported") << true;
        QTest::newRow("a share named by its UNC path: the period elsewhere") << false;
    }

    void theCheckComesAsOftenAsTheFoldersKindAsks() {
        QFETCH(bool, onTheLocalDisk);
        const QString path = onTheLocalDisk ? path_ : UncFolder + QStringLiteral("/data.txt");
        const CheckPeriods periods =
            onTheLocalDisk ? CheckPeriods{50ms, NoCheck} : CheckPeriods{NoCheck, 50ms};
        const FileWatch watch(path, periods, [this] {
            ++looks_;
            return false;
        });
        QTRY_VERIFY_WITH_TIMEOUT(looks_ >= 4, Soon);
    }

    // The write comes while the first look is still reading, as it may on a slow share.
    void aWriteIsLookedAtSoon() {
        write(path_, "old");
        lookTakes_ = 500ms;
        const auto watch = makeWatch(NoCheck);
        QTRY_COMPARE_WITH_TIMEOUT(looks_.load(), 1, Soon);

        write(path_, "new");

        QTRY_VERIFY_WITH_TIMEOUT(looks_ >= 2, Soon);
    }

    // Another computer's save replaces the file by a new one, which a later in-place write changes.
    // On Windows the replacement is refused while a look has the file open (the new file beside it
    // may start one), so the save tries again, as the program's own does.
    void aFileReplacedByRenameIsWatchedAfresh() {
        write(path_, "old");
        const auto watch = makeWatch(NoCheck);
        QTRY_COMPARE_WITH_TIMEOUT(looks_.load(), 1, Soon);

        const QString saving = path_ + QStringLiteral(".saving");
        write(saving, "replaced");
        QTRY_VERIFY_WITH_TIMEOUT(replaced(path_, saving), Soon);
        QTRY_VERIFY_WITH_TIMEOUT(looks_ >= 2, Soon);
        QTest::qWait(300);
        const int looksAfterTheReplacement = looks_;

        write(path_, "rewritten");
        QTRY_VERIFY_WITH_TIMEOUT(looks_ > looksAfterTheReplacement, Soon);
    }

    void aFileThatAppearsIsLookedAt() {
        const auto watch = makeWatch(NoCheck);
        QTRY_COMPARE_WITH_TIMEOUT(looks_.load(), 1, Soon);

        write(path_, "first");

        QTRY_VERIFY_WITH_TIMEOUT(looks_ >= 2, Soon);
    }

    void aFileNobodyTouchesIsLookedAtOnce() {
        write(path_, "week");
        const auto watch = makeWatch(50ms);
        QTest::qWait(600);
        QCOMPARE(looks_.load(), 1);
    }

    void aLookThatCouldNotReadComesAgainEachPeriodUntilItCan() {
        write(path_, "week");
        readsWhole_ = false;
        const auto watch = makeWatch(50ms);
        QTRY_VERIFY_WITH_TIMEOUT(looks_ >= 4, Soon);

        readsWhole_ = true;
        QTest::qWait(200);
        const int looksOnceRead = looks_;
        QTest::qWait(400);
        QCOMPARE(looks_.load(), looksOnceRead);
    }

    void lookAgainHasTheNextCheckLook() {
        write(path_, "week");
        const auto watch = makeWatch(50ms);
        QTRY_COMPARE_WITH_TIMEOUT(looks_.load(), 1, Soon);

        watch->LookAgain();

        QTRY_COMPARE_WITH_TIMEOUT(looks_.load(), 2, Soon);
        QTest::qWait(300);
        QCOMPARE(looks_.load(), 2);
    }
};

} // namespace urokolad

QTEST_GUILESS_MAIN(urokolad::FileWatchTest)
#include "FileWatchTest.moc"
