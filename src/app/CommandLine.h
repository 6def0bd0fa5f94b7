// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the options that a start carries out once its start-up has run, or what a
// command line asks for instead of a start (its help, the version, or an error that names the bad
// part). Without options the program starts as it always has: clock off, schedule type 1.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace urokolad {

struct StartOptions {
    std::optional<int> ScheduleType; // 1 to 3: the schedule-type switch, without its sound.
    bool ClockOn = false;            // The clock switched on, after the schedule type.
    // The folder to run in, whose data.txt is the schedule, where it is not the working folder;
    // one that exists, as given. Empty for none.
    QString Folder{};
    // Seconds, -3600 to 3600, that the clock's time runs ahead of the computer's (behind where
    // negative), so that it agrees with the school's bell.
    std::optional<int> BellOffset{};

    friend bool operator==(const StartOptions&, const StartOptions&) = default;
};

// A command line that asks for no start: the text to show, and the program's exit status.
struct CommandLineAnswer {
    QString Text;
    int ExitStatus; // 0 for the help and the version, 2 for a wrong command line.

    friend bool operator==(const CommandLineAnswer&, const CommandLineAnswer&) = default;
};

// The arguments start with the program's name; the toolkit's own options (-platform, -style, ...)
// have been taken out by the application already.
std::variant<StartOptions, CommandLineAnswer> ParseCommandLine(const QStringList& arguments);

// The arguments, without the program's name, that start with the options: ParseCommandLine gives
// them back.
QStringList CommandLineWords(const StartOptions& options);

// Shows the answer where the platform's users look for it: on the terminal, or in a box where a
// windowed program has none. One file per platform.
void ShowCommandLineAnswer(const CommandLineAnswer& answer);

} // namespace urokolad
