// SPDX-License-Identifier: GPL-3.0-or-later
// Running the start-up in its order.
#include "app/Startup.h"

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/RunningCopy.h"
#include "app/ScheduleLocation.h"
#include "app/StartOptionsInbox.h"

#include <QDir>

#include <variant>

namespace urokolad {
namespace {

// A copy for the same schedule file holds its name but does not answer: a second clock would ring
// twice, so this start ends with a word of why.
const CommandLineAnswer NoAnswerFromRunningCopy{
    QStringLiteral("urokolad: Уроколад для цієї теки вже запущено, але він не відповідає.\n"), 1};

// A folder that is there but may not be entered.
CommandLineAnswer FolderNotEntered(const QString& folder) {
    return {QStringLiteral("urokolad: до теки «%1» немає доступу\nДовідка: urokolad --help\n").arg(folder),
            2};
}

} // namespace

int RunProgram(QApplication& application, const std::function<void(QWidget&)>& windowMade) {
    // What the toolkit has left of the command line, once it has taken its own options out.
    const auto parsed = ParseCommandLine(QCoreApplication::arguments());
    if (const auto* answer = std::get_if<CommandLineAnswer>(&parsed)) {
        ShowCommandLineAnswer(*answer);
        return answer->ExitStatus;
    }
    const auto& options = std::get<StartOptions>(parsed);
    // Before anything reads the schedule file or claims the copy for it.
    if (!options.Folder.isEmpty() && !QDir::setCurrent(options.Folder)) {
        const CommandLineAnswer cannotEnter = FolderNotEntered(options.Folder);
        ShowCommandLineAnswer(cannotEnter);
        return cannotEnter.ExitStatus;
    }
    const ScheduleLocation schedule = ScheduleOfWorkingFolder();
    // Options that a later start hands over while the start-up runs wait in the inbox for the window.
    StartOptionsInbox inbox;
    auto claim =
        ClaimScheduleFile(schedule, options, [&inbox](const StartOptions& handed) { inbox.post(handed); });
    if (const auto* laterStart = std::get_if<LaterStart>(&claim)) {
        if (*laterStart == LaterStart::NoAnswer) {
            ShowCommandLineAnswer(NoAnswerFromRunningCopy);
            return NoAnswerFromRunningCopy.ExitStatus;
        }
        return 0;
    }
    const auto runningCopy = std::move(std::get<std::unique_ptr<RunningCopy>>(claim));
    Program program(application, schedule);
    MainWindow& window = program.Window();
    window.startUp({options.ScheduleType.value_or(1), options.ClockOn, options.BellOffset.value_or(0)});
    inbox.deliverTo(window);
    if (windowMade) {
        windowMade(window);
    }
    window.show();
    return QApplication::exec();
}

} // namespace urokolad
