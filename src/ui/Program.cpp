// Making the program's single instances.
#include "Program.h"

#include <QDir>
#include <QFont>
#include <QIcon>

namespace urokolad {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {32, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size));
    }
    return icon;
}

// Beside the program in a build; in the data folder once installed.
QStringList BundledSoundsFolders() {
    const QDir programFolder(QApplication::applicationDirPath());
    return {programFolder.filePath(QStringLiteral("sounds")),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(UROKOLAD_INSTALLED_SOUNDS_FROM_PROGRAM)))};
}

TProgram::ApplicationSettings::ApplicationSettings(QApplication& application) {
    application.setApplicationName(ApplicationTitle);
    application.setWindowIcon(ProgramIcon());
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(UROKOLAD_APP_ID));
    // A sans face of the family that the other two classic faces resolve to.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

TProgram::TProgram(QApplication& application)
    : settings_(application), sounds_(BundledSoundsFolders()), form1_({boxes_, sounds_, clock_}) {}

} // namespace urokolad
