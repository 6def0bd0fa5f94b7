// The program entry: the application with its title and icon, the main window, the message loop.
// Closing the window ends the program at once; nothing is asked and nothing is saved.
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "SoundPlayer.h"
#include "WallClock.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(urokolad::ApplicationTitle);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/urokolad.png")));
    // A sans face of the same metrics family as the one that the other two faces resolve to.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    urokolad::DialogMessageBoxes boxes;
    urokolad::CanberraSoundPlayer sounds(QApplication::applicationDirPath() + QStringLiteral("/sounds"));
    const urokolad::WallClock clock;
    urokolad::TForm1 Form1({boxes, sounds, clock});
    Form1.show();
    return application.exec();
}
