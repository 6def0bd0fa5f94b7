// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: which command lines start the program with which options, and which answer
// with the help, the version or an error, with their exit statuses; and the arguments that a
// restart after an upgrade is registered with.
#include "app/CommandLine.h"

#include "BuildInfo.h"
#include "app/Program.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <variant>

Q_DECLARE_METATYPE(urokolad::StartOptions)
Q_DECLARE_METATYPE(urokolad::WindowRun)
Q_DECLARE_METATYPE(std::optional<int>)

namespace urokolad {

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheOptions_data();
    void startsWithTheOptions();
    void answersWithoutStarting_data();
    void answersWithoutStarting();
    void theWordsOfTheOptionsGiveThemBack();
    void theRestartsArgumentsBringTheRunBackInItsFolder_data();
    void theRestartsArgumentsBringTheRunBackInItsFolder();
};

void CommandLineTest::startsWithTheOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartOptions>("options");

    QTest::newRow("none, as always") << QStringList() << StartOptions{};
    QTest::newRow("clock on") << QStringList{"--clock-on"} << StartOptions{{}, true};
    QTest::newRow("type 2") << QStringList{"--schedule-type", "2"} << StartOptions{2, false};
    QTest::newRow("type 3 with =") << QStringList{"--schedule-type=3"} << StartOptions{3, false};
    QTest::newRow("both, either order")
        << QStringList{"--clock-on", "--schedule-type", "1"} << StartOptions{1, true};
    QTest::newRow("one dash") << QStringList{"-clock-on"} << StartOptions{{}, true};
    QTest::newRow("folder, as given") << QStringList{"--folder", "."} << StartOptions{{}, false, "."};
    QTest::newRow("bell behind, by its own word")
        << QStringList{"--bell-offset", "-25"} << StartOptions{{}, false, {}, -25};
    QTest::newRow("bell ahead by the most, with =")
        << QStringList{"--bell-offset=3600"} << StartOptions{{}, false, {}, 3600};
}

void CommandLineTest::startsWithTheOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(StartOptions, options);
    arguments.prepend(QStringLiteral("urokolad"));

    const auto parsed = ParseCommandLine(arguments);

    QVERIFY(std::holds_alternative<StartOptions>(parsed));
    QVERIFY(std::get<StartOptions>(parsed) == options);
}

void CommandLineTest::answersWithoutStarting_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("firstLine");

    const QString help =
        QStringLiteral("Використання: urokolad [--clock-on] [--schedule-type N] [--bell-offset СЕКУНДИ]");
    QTest::newRow("help") << QStringList{"--help"} << 0 << help;
    QTest::newRow("short help, beside an option") << QStringList{"--clock-on", "-h"} << 0 << help;
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("Уроколад %1").arg(QString::fromUtf8(BuildInfo::Version));
    QTest::newRow("misspelt option") << QStringList{"--clok-on"} << 2
                                     << QStringLiteral("urokolad: невідомий параметр «--clok-on»");
    QTest::newRow("unknown letter") << QStringList{"-x"} << 2
                                    << QStringLiteral("urokolad: невідомий параметр «-x»");
    QTest::newRow("type out of range")
        << QStringList{"--schedule-type", "4"} << 2
        << QStringLiteral("urokolad: тип розкладу має бути від 1 до 3, а не «4»");
    QTest::newRow("type not a number")
        << QStringList{"--schedule-type=два"} << 2
        << QStringLiteral("urokolad: тип розкладу має бути від 1 до 3, а не «два»");
    QTest::newRow("type missing")
        << QStringList{"--schedule-type"} << 2
        << QStringLiteral("urokolad: після «--schedule-type» треба вказати тип розкладу, від 1 до 3");
    const QString wrongOffset =
        QStringLiteral("urokolad: зсув дзвінка має бути цілим числом секунд від -3600 до 3600, а не «%1»");
    QTest::newRow("offset past an hour")
        << QStringList{"--bell-offset", "-3601"} << 2 << wrongOffset.arg("-3601");
    QTest::newRow("offset not whole") << QStringList{"--bell-offset=1.5"} << 2 << wrongOffset.arg("1.5");
    QTest::newRow("offset with a plus") << QStringList{"--bell-offset=+20"} << 2 << wrongOffset.arg("+20");
    QTest::newRow("offset missing")
        << QStringList{"--clock-on", "--bell-offset"} << 2
        << QStringLiteral("urokolad: після «--bell-offset» треба вказати зсув у секундах, від -3600 до 3600");
    QTest::newRow("folder missing") << QStringList{"--folder"} << 2
                                    << QStringLiteral("urokolad: після «--folder» треба вказати теку");
    QTest::newRow("folder not there")
        << QStringList{"--folder=немає/такої"} << 2 << QStringLiteral("urokolad: теки «немає/такої» немає");
    QTest::newRow("value for a switch")
        << QStringList{"--clock-on=yes"} << 2
        << QStringLiteral("urokolad: параметр «--clock-on» не приймає значення");
    QTest::newRow("stray argument") << QStringList{"data.txt"} << 2
                                    << QStringLiteral("urokolad: зайвий аргумент «data.txt»");
}

void CommandLineTest::answersWithoutStarting() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, firstLine);
    arguments.prepend(QStringLiteral("urokolad"));

    const auto parsed = ParseCommandLine(arguments);

    QVERIFY(std::holds_alternative<CommandLineAnswer>(parsed));
    const CommandLineAnswer& answer = std::get<CommandLineAnswer>(parsed);
    QCOMPARE(answer.ExitStatus, exitStatus);
    QCOMPARE(answer.Text.section(QLatin1Char('\n'), 0, 0), firstLine);
    if (exitStatus != 0) {
        QCOMPARE(answer.Text.section(QLatin1Char('\n'), 1, 1), QStringLiteral("Довідка: urokolad --help"));
    }
}

// What a restart is registered with: the folder by its full path, with a space and Cyrillic in it,
// as a school's are.
void CommandLineTest::theWordsOfTheOptionsGiveThemBack() {
    const QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Розклад школи"));
    QVERIFY(QDir().mkpath(folder));
    for (const StartOptions& options : {StartOptions{}, StartOptions{2, true, folder}, StartOptions{3, false},
                                        StartOptions{{}, true, {}, -40}}) {
        const auto parsed =
            ParseCommandLine(QStringList{QStringLiteral("urokolad")} + CommandLineWords(options));

        QVERIFY(std::holds_alternative<StartOptions>(parsed));
        QVERIFY(std::get<StartOptions>(parsed) == options);
    }
}

void CommandLineTest::theRestartsArgumentsBringTheRunBackInItsFolder_data() {
    QTest::addColumn<WindowRun>("run");
    QTest::addColumn<std::optional<int>>("bellOffset");
    QTest::newRow("as started bare") << WindowRun{} << std::optional<int>();
    QTest::newRow("type 3, clock on") << WindowRun{3, true, 0} << std::optional<int>();
    QTest::newRow("bell behind") << WindowRun{2, false, -40} << std::optional(-40);
}

// Started again after an upgrade, in another folder, a copy runs on as it ran: in its folder, with
// its type and clock, and its bell offset, which is named only where there is one.
void CommandLineTest::theRestartsArgumentsBringTheRunBackInItsFolder() {
    QFETCH(WindowRun, run);
    QFETCH(std::optional<int>, bellOffset);
    const QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Розклад школи"));
    QVERIFY(QDir().mkpath(folder));

    const QStringList arguments = RestartArguments(run, folder);

    const auto parsed = ParseCommandLine(QStringList{QStringLiteral("urokolad")} + arguments);
    QVERIFY(std::holds_alternative<StartOptions>(parsed));
    QVERIFY((std::get<StartOptions>(parsed) ==
             StartOptions{run.ScheduleType, run.ClockOn, QDir::toNativeSeparators(folder), bellOffset}));
    QCOMPARE(arguments.filter(QStringLiteral("bell-offset")).isEmpty(), !bellOffset.has_value());
}

} // namespace urokolad

QTEST_APPLESS_MAIN(urokolad::CommandLineTest)
#include "CommandLineTest.moc"
