// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing the command line with QCommandLineParser; the texts are the program's own, in Ukrainian.
#include "app/CommandLine.h"

#include "BuildInfo.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace urokolad {
namespace {

const QString Help =
    QStringLiteral("Використання: urokolad [--clock-on] [--schedule-type N] [--folder ТЕКА]\n"
                   "Уроколад — годинник уроків і розклад дзвоників для школи.\n"
                   "\n"
                   "  --clock-on           увімкнути годинник одразу після запуску\n"
                   "  --schedule-type N    почати з типу розкладу N, від 1 до 3\n"
                   "  --folder ТЕКА        працювати в теці ТЕКА замість теки запуску\n"
                   "  -h, --help           показати цю довідку\n"
                   "  -v, --version        показати версію\n"
                   "\n"
                   "Розклад зберігається у файлі data.txt у теці, з якої запущено програму,\n"
                   "або в теці, яку названо після --folder.\n"
                   "Якщо для цієї теки програма вже працює, параметри передаються їй.\n");

const QString Version = QStringLiteral("Уроколад %1\n").arg(QString::fromUtf8(BuildInfo::Version));

CommandLineAnswer Wrong(const QString& what) {
    return {QStringLiteral("urokolad: %1\nДовідка: urokolad --help\n").arg(what), 2};
}

// QCommandLineParser tells its faults in English; the three it finds are told here in the
// program's words: an unknown option, a value given to an option that takes none, and a missing
// value, which only the last argument can lack.
CommandLineAnswer ParseFault(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        return Wrong(QStringLiteral("невідомий параметр «%1%2»")
                         .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1Char('='))) {
            return Wrong(QStringLiteral("параметр «%1» не приймає значення")
                             .arg(argument.section(QLatin1Char('='), 0, 0)));
        }
    }
    if (arguments.last().endsWith(QStringLiteral("-folder"))) {
        return Wrong(QStringLiteral("після «--folder» треба вказати теку"));
    }
    return Wrong(QStringLiteral("після «--schedule-type» треба вказати тип розкладу, від 1 до 3"));
}

} // namespace

std::variant<StartOptions, CommandLineAnswer> ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption clockOn(QStringLiteral("clock-on"));
    const QCommandLineOption scheduleType(QStringLiteral("schedule-type"), QString(), QStringLiteral("N"));
    const QCommandLineOption folder(QStringLiteral("folder"), QString(), QStringLiteral("ТЕКА"));
    parser.addOptions({help, version, clockOn, scheduleType, folder});
    // "-clock-on" with one dash is the long option too, not the letters c, l, o, c and k.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    if (!parser.parse(arguments)) {
        return ParseFault(parser, arguments);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Wrong(QStringLiteral("зайвий аргумент «%1»").arg(parser.positionalArguments().first()));
    }
    if (parser.isSet(help)) {
        return CommandLineAnswer{Help, 0};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{Version, 0};
    }
    StartOptions options;
    options.clockOn = parser.isSet(clockOn);
    if (parser.isSet(scheduleType)) {
        const QString value = parser.value(scheduleType);
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (!isNumber || number < 1 || number > 3 || value != QString::number(number)) {
            return Wrong(QStringLiteral("тип розкладу має бути від 1 до 3, а не «%1»").arg(value));
        }
        options.scheduleType = number;
    }
    if (parser.isSet(folder)) {
        options.folder = parser.value(folder);
        if (!QFileInfo(options.folder).isDir()) {
            return Wrong(QStringLiteral("теки «%1» немає").arg(options.folder));
        }
    }
    return options;
}

QStringList CommandLineWords(const StartOptions& options) {
    QStringList words;
    if (options.scheduleType) {
        words << QStringLiteral("--schedule-type") << QString::number(*options.scheduleType);
    }
    if (options.clockOn) {
        words << QStringLiteral("--clock-on");
    }
    if (!options.folder.isEmpty()) {
        words << QStringLiteral("--folder") << options.folder;
    }
    return words;
}

} // namespace urokolad
