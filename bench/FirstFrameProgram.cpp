// The program's start-up as its entry makes it, with the probe of its first frame.
#include "FirstFrameProbe.h"
#include "ui/Program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    urokolad::Program program(application);
    urokolad::bench::FirstFrameProbe probe(program.mainWindow());
    program.mainWindow().show();
    return application.exec();
}
