// The program's start-up as its entry makes it, with the probe of its first frame.
#include "FirstFrameProbe.h"
#include "ui/Program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    urokolad::TProgram program(application);
    urokolad::bench::FirstFrameProbe probe(program.Form1());
    program.Form1().show();
    return application.exec();
}
