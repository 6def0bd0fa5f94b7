// The program entry: the application, the command line, the one running copy for the schedule
// file, the program's single instances, the message loop. Closing the window ends the program at
// once; nothing is asked and nothing is saved.
#include "CommandLine.h"
#include "Program.h"
#include "SingleCopy.h"
#include "schedule/ScheduleFile.h"

#include <QApplication>
#include <QStringList>

#include <variant>

namespace {

// A copy for the same schedule file holds its name but does not answer: a second clock would ring
// twice, so this start ends with a word of why.
const urokolad::CommandLineAnswer NoAnswerFromRunningCopy{
    QStringLiteral("urokolad: Уроколад для цієї теки вже запущено, але він не відповідає.\n"), 1};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // What the toolkit has left of the command line, once it has taken its own options out.
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments << QString::fromLocal8Bit(argv[index]);
    }
    const auto parsed = urokolad::ParseCommandLine(arguments);
    if (const auto* answer = std::get_if<urokolad::CommandLineAnswer>(&parsed)) {
        urokolad::ShowCommandLineAnswer(*answer);
        return answer->exitStatus;
    }
    const auto& options = std::get<urokolad::StartOptions>(parsed);
    auto claim = urokolad::ClaimScheduleFile(QString::fromStdString(urokolad::ScheduleFileName), options);
    if (const auto* laterStart = std::get_if<urokolad::LaterStart>(&claim)) {
        if (*laterStart == urokolad::LaterStart::NoAnswer) {
            urokolad::ShowCommandLineAnswer(NoAnswerFromRunningCopy);
            return NoAnswerFromRunningCopy.exitStatus;
        }
        return 0;
    }
    const auto runningCopy = std::move(std::get<std::unique_ptr<urokolad::RunningCopy>>(claim));
    urokolad::Program program(application);
    urokolad::MainWindow& window = program.mainWindow();
    window.carryOut(options);
    window.show();
    runningCopy->HandOptionsTo(
        [&window](const urokolad::StartOptions& handed) { window.carryOutHandedOver(handed); });
    return application.exec();
}
