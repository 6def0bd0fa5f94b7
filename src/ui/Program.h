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

namespace urokolad {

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
        explicit ApplicationSettings(QApplication& application);
    };

    ApplicationSettings settings_; // First, so that the window is created with them in force.
    DialogMessageBoxes boxes_;
    CanberraSoundPlayer sounds_;
    const WallClock clock_;
    TForm1 form1_;
};

} // namespace urokolad
