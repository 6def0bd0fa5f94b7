// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per schedule file: the name that copies of one file share, the messages a later
// start sends, and the handing over itself on the platform's own channel, the later start in a
// thread of its own as it would be in a process of its own.
#include "app/RunningCopy.h"

#include "app/LaterStarts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <variant>

Q_DECLARE_METATYPE(urokolad::StartOptions)
Q_DECLARE_METATYPE(std::optional<urokolad::StartOptions>)

namespace urokolad {

using testing::LaterStartHanding;
using testing::TestCopyName;

class RunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    void copiesOfOneFileShareTheirName();
    void messagesCarryTheOptions_data();
    void messagesCarryTheOptions();
    void laterStartsHandTheirOptionsToTheRunningCopy();
    void theNameIsFreeOnceTheRunningCopyHasEnded();
};

void RunningCopyTest::copiesOfOneFileShareTheirName() {
    QTemporaryDir top;
    QVERIFY(QDir(top.path()).mkpath(QStringLiteral("школа/розклад")));
    QVERIFY(QDir(top.path()).mkpath(QStringLiteral("інша")));
    // Where the system makes real links (Windows makes shortcuts of them), a link is followed.
    const QString link = top.filePath(QStringLiteral("посилання"));
    const bool linked =
        QFile::link(top.filePath(QStringLiteral("школа/розклад")), link) && QFileInfo(link).isSymbolicLink();
    const QString name = CopyName(top.filePath(QStringLiteral("школа/розклад/data.txt")));

    QVERIFY(name.startsWith(QStringLiteral("urokolad-")));
    QCOMPARE(CopyName(top.filePath(QStringLiteral("школа/розклад/../розклад/data.txt"))), name);
    if (linked) {
        QCOMPARE(CopyName(top.filePath(QStringLiteral("посилання/data.txt"))), name);
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(top.filePath(QStringLiteral("школа/розклад")));
    QCOMPARE(CopyName(QStringLiteral("data.txt")), name);
    QFile created(QStringLiteral("data.txt")); // The name stays once the file exists.
    QVERIFY(created.open(QIODevice::WriteOnly));
    QCOMPARE(CopyName(QStringLiteral("data.txt")), name);
    QDir::setCurrent(before);
    QVERIFY(CopyName(top.filePath(QStringLiteral("інша/data.txt"))) != name);
}

void RunningCopyTest::messagesCarryTheOptions_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<std::optional<StartOptions>>("options");

    QTest::newRow("none") << OptionsMessage({}) << std::optional(StartOptions{});
    QTest::newRow("clock on") << OptionsMessage({{}, true}) << std::optional(StartOptions{{}, true});
    QTest::newRow("type 3, clock on") << OptionsMessage({3, true}) << std::optional(StartOptions{3, true});
    QTest::newRow("bell behind") << OptionsMessage({{}, false, {}, -45})
                                 << std::optional(StartOptions{{}, false, {}, -45});
    QTest::newRow("type out of range") << QByteArray("--schedule-type 4\n") << std::optional<StartOptions>();
    QTest::newRow("help asks for no start") << QByteArray("--help\n") << std::optional<StartOptions>();
    QTest::newRow("words of no option") << QByteArray("rm -rf /\n") << std::optional<StartOptions>();
    QTest::newRow("line unended") << QByteArray("--clock-on") << std::optional<StartOptions>();
    QTest::newRow("too long") << QByteArray(MaxMessageSize, ' ') + '\n' << std::optional<StartOptions>();
}

void RunningCopyTest::messagesCarryTheOptions() {
    QFETCH(QByteArray, message);
    QFETCH(std::optional<StartOptions>, options);

    QVERIFY(ReadOptionsMessage(message) == options);
}

void RunningCopyTest::laterStartsHandTheirOptionsToTheRunningCopy() {
    std::vector<StartOptions> received;
    const CopyClaim first = ClaimCopyName(TestCopyName(), OptionsMessage({}),
                                          [&](const StartOptions& options) { received.push_back(options); });
    QVERIFY(std::holds_alternative<std::unique_ptr<RunningCopy>>(first));

    QCOMPARE(LaterStartHanding(TestCopyName(), {3, false}), LaterStart::HandedOver);
    QTRY_COMPARE(received.size(), 1u);
    QVERIFY((received[0] == StartOptions{3, false}));

    QCOMPARE(LaterStartHanding(TestCopyName(), {{}, true}), LaterStart::HandedOver);
    QTRY_COMPARE(received.size(), 2u);
    QVERIFY((received[1] == StartOptions{{}, true}));
}

void RunningCopyTest::theNameIsFreeOnceTheRunningCopyHasEnded() {
    {
        const CopyClaim first = ClaimCopyName(TestCopyName(), OptionsMessage({}), {});
        QVERIFY(std::holds_alternative<std::unique_ptr<RunningCopy>>(first));
    }
    const CopyClaim next = ClaimCopyName(TestCopyName(), OptionsMessage({}), {});
    QVERIFY(std::holds_alternative<std::unique_ptr<RunningCopy>>(next));
}

} // namespace urokolad

QTEST_GUILESS_MAIN(urokolad::RunningCopyTest)
#include "RunningCopyTest.moc"
