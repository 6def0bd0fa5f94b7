// Making the program's single instances.
#include "Program.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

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

bool LoadToolkitTranslation(QTranslator& translator) {
    return translator.load(QLocale(QLocale::Ukrainian, QLocale::Ukraine), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TProgram::ApplicationSettings::ApplicationSettings(QApplication& application, QTranslator& toolkitTranslation) {
    // Without the translation the toolkit's few texts stay English; the program runs all the same.
    if (LoadToolkitTranslation(toolkitTranslation)) {
        QCoreApplication::installTranslator(&toolkitTranslation);
    }
    application.setApplicationName(ApplicationTitle);
    application.setWindowIcon(ProgramIcon());
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(UROKOLAD_APP_ID));
    // A sans face of the family that the other two classic faces resolve to.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

TProgram::TProgram(QApplication& application)
    : settings_(application, toolkitTranslation_), sounds_(BundledSoundsFolders()), form1_({boxes_, sounds_, clock_}) {}

} // namespace urokolad
