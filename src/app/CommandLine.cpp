// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing the command line with QCommandLineParser; the texts are the program's own, in Ukrainian.
#include "app/CommandLine.h"

#include "BuildInfo.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <optional>

namespace urokolad {
namespace {

constexpr int MostBellOffset = 3600; // Seconds either way: an hour is more than any bell is off.

const QString Help =
    QStringLiteral("Використання: urokolad [--clock-on] [--schedule-type N] [--bell-offset СЕКУНДИ]\n"
                   "                       [--folder ТЕКА]\n"
                   "Уроколад — годинник уроків і розклад дзвоників для школи.\n"
                   "\n"
                   "  --clock-on               увімкнути годинник одразу після запуску\n"
                   "  --schedule-type N        почати з типу розкладу N, від 1 до 3\n"
                   "  --bell-offset СЕКУНДИ    вести годинник на СЕКУНДИ попереду годинника\n"
                   "                           комп'ютера (позаду, якщо число від'ємне), від -3600\n"
                   "                           до 3600, щоб він ішов разом зі шкільним дзвінком\n"
                   "  --folder ТЕКА            працювати в теці ТЕКА замість теки запуску\n"
                   "  -h, --help               показати цю довідку\n"
                   "  -v, --version            показати версію\n"
                   "\n"
                   "Розклад зберігається у файлі data.txt у теці, з якої запущено програму,\n"
                   "або в теці, яку названо після --folder.\n"
                   "Якщо для цієї теки програма вже працює, параметри передаються їй.\n"
                   "\n"
                   "Клавіші у вікні, хоч би в якому полі курсор:\n"
                   "  Ctrl+S                   зберегти розклад\n"
                   "  Ctrl+Page Up             показати попередній день\n"
                   "  Ctrl+Page Down           показати наступний день\n"
                   "  Ctrl+Shift+C             скопіювати час показаного дня на весь тиждень\n");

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
    if (arguments.last().endsWith(QStringLiteral("-bell-offset"))) {
        return Wrong(QStringLiteral("після «--bell-offset» треба вказати зсув у секундах, від -%1 до %1")
                         .arg(MostBellOffset));
    }
    return Wrong(QStringLiteral("після «--schedule-type» треба вказати тип розкладу, від 1 до 3"));
}

// A whole number within the bounds, written as the program writes it: no plus sign, no leading
// zeros, so that every value has one spelling.
std::optional<int> WholeNumberWithin(const QString& value, int least, int most) {
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (!isNumber || number < least || number > most || value != QString::number(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::variant<StartOptions, CommandLineAnswer> ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption clockOn(QStringLiteral("clock-on"));
    const QCommandLineOption scheduleType(QStringLiteral("schedule-type"), QString(), QStringLiteral("N"));
    const QCommandLineOption folder(QStringLiteral("folder"), QString(), QStringLiteral("ТЕКА"));
    const QCommandLineOption bellOffset(QStringLiteral("bell-offset"), QString(), QStringLiteral("СЕКУНДИ"));
    parser.addOptions({help, version, clockOn, scheduleType, folder, bellOffset});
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
    options.ClockOn = parser.isSet(clockOn);
    if (parser.isSet(scheduleType)) {
        options.ScheduleType = WholeNumberWithin(parser.value(scheduleType), 1, 3);
        if (!options.ScheduleType) {
            return Wrong(QStringLiteral("тип розкладу має бути від 1 до 3, а не «%1»")
                             .arg(parser.value(scheduleType)));
        }
    }
    if (parser.isSet(bellOffset)) {
        options.BellOffset = WholeNumberWithin(parser.value(bellOffset), -MostBellOffset, MostBellOffset);
        if (!options.BellOffset) {
            return Wrong(QStringLiteral("зсув дзвінка має бути цілим числом секунд від -%1 до %1, а не «%2»")
                             .arg(MostBellOffset)
                             .arg(parser.value(bellOffset)));
        }
    }
    if (parser.isSet(folder)) {
        options.Folder = parser.value(folder);
        if (!QFileInfo(options.Folder).isDir()) {
            return Wrong(QStringLiteral("теки «%1» немає").arg(options.Folder));
        }
    }
    return options;
}

QStringList CommandLineWords(const StartOptions& options) {
    QStringList words;
    if (options.ScheduleType) {
        words << QStringLiteral("--schedule-type") << QString::number(*options.ScheduleType);
    }
    if (options.ClockOn) {
        words << QStringLiteral("--clock-on");
    }
    if (options.BellOffset) {
        words << QStringLiteral("--bell-offset") << QString::number(*options.BellOffset);
    }
    if (!options.Folder.isEmpty()) {
        words << QStringLiteral("--folder") << options.Folder;
    }
    return words;
}

} // namespace urokolad
