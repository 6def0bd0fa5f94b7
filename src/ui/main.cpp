// The program entry: the application, the command line, the program's single instances, the
// message loop. Closing the window ends the program at once; nothing is asked and nothing is saved.
#include "CommandLine.h"
#include "Program.h"

#include <QApplication>
#include <QStringList>

#include <variant>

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
    urokolad::Program program(application);
    program.mainWindow().carryOut(std::get<urokolad::StartOptions>(parsed));
    program.mainWindow().show();
    return application.exec();
}
