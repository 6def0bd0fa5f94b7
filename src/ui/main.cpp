// The program entry: the application, the program's single instances, the message loop. Closing
// the window ends the program at once; nothing is asked and nothing is saved.
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    urokolad::Program program(application);
    program.mainWindow().show();
    return application.exec();
}
