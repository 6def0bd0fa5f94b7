// The program's single instances: the boxes, the sounds, the clock and the main window, made in
// the order of start-up. The main window's creation ends with its start-up handler, whose boxes come
// up alone, before the window is shown.
#pragma once

#include "MainWindow.h"
#include "MessageBoxes.h"
#include "SoundPlayer.h"
#include "WallClock.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

namespace urokolad {

// Loads Qt's own Ukrainian texts (a field's context menu, standard buttons) into the translator, so
// that the toolkit speaks the program's language; gives false where the translation is missing.
bool LoadToolkitTranslation(QTranslator& translator);

// The icon at every size it is drawn at: 32 pixels for the window, the larger ones for screens of
// high density.
QIcon ProgramIcon();

class TProgram {
public:
    // Gives the application its title and icon, then creates the main window.
    explicit TProgram(QApplication& application);

    TForm1& Form1() { return form1_; }

private:
    struct ApplicationSettings {
        ApplicationSettings(QApplication& application, QTranslator& toolkitTranslation);
    };

    QTranslator toolkitTranslation_;
    ApplicationSettings settings_; // Before the window, so that it is created with them in force.
    DialogMessageBoxes boxes_;
    CanberraSoundPlayer sounds_;
    const WallClock clock_;
    TForm1 form1_;
};

} // namespace urokolad
