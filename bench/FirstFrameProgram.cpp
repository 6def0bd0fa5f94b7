// The program's start-up as its entry makes it, with the probe of its first frame.
#include "FirstFrameProbe.h"
#include "ui/MainWindow.h"

#include <QFont>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(urokolad::ApplicationTitle);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/urokolad.png")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    urokolad::DialogMessageBoxes boxes;
    urokolad::CanberraSoundPlayer sounds(QApplication::applicationDirPath() + QStringLiteral("/sounds"));
    const urokolad::WallClock clock;
    urokolad::TForm1 Form1({boxes, sounds, clock});
    urokolad::bench::FirstFrameProbe probe(Form1);
    Form1.show();
    return application.exec();
}
