// Making the program's single instances.
#include "Program.h"

#include <QFont>
#include <QIcon>

namespace urokolad {

TProgram::ApplicationSettings::ApplicationSettings(QApplication& application) {
    application.setApplicationName(ApplicationTitle);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/urokolad.png")));
    // A sans face of the family that the other two classic faces resolve to.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

TProgram::TProgram(QApplication& application)
    : settings_(application), sounds_(QApplication::applicationDirPath() + QStringLiteral("/sounds")),
      form1_({boxes_, sounds_, clock_}) {}

} // namespace urokolad
