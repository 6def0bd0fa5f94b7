// SPDX-License-Identifier: GPL-3.0-or-later
// The program's single instances: the file calls, the boxes, the sounds, the computer kept awake,
// the restart after an upgrade, the clock, the main window and the watch on the schedule file, made
// in the order of start-up, with the schedule where start-up found it. The watch begins as soon as
// the window is made, before the window's start-up, whose boxes come up alone, before the window is
// shown: it hands the window what someone else saves in the file, also while such a box waits for
// its answer. The restart is registered with the window's run, and again at each change of it.
#pragma once

#include "app/ScheduleLocation.h"
#include "system/FileWatch.h"
#include "system/RestartRegistration.h"
#include "system/SleepInhibitor.h"
#include "system/SoundPlayer.h"
#include "system/WallClock.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include <memory>

namespace urokolad {

// Loads Qt's own Ukrainian texts (a field's context menu, standard buttons) into the translator, so
// that the toolkit speaks the program's language; gives false where the translation is missing.
bool LoadToolkitTranslation(QTranslator& translator);

// The icon at every size it is drawn at: 32 pixels for the window, the larger ones for screens of
// high density.
QIcon ProgramIcon();

// The arguments that bring a copy back as it runs now, started again in another folder: its
// folder by full path, its schedule type and clock, and its bell offset where it has one.
QStringList RestartArguments(const WindowRun& run, const QString& folder);

class Program {
public:
    // Gives the application its title, icon and translation, then creates the main window.
    Program(QApplication& application, ScheduleLocation schedule);
    ~Program();

    MainWindow& Window() { return mainWindow_; }

private:
    // On the watch's thread: reads the file and hands it to the window's thread.
    bool HandScheduleFileToWindow();
    // The arguments that bring this copy back as it runs now: its folder, schedule type, clock and
    // bell offset.
    void RegisterRestart();

    struct ApplicationSettings {
        ApplicationSettings(QApplication& application, QTranslator& toolkitTranslation);
    };

    const ScheduleLocation schedule_;
    QTranslator toolkitTranslation_;
    ApplicationSettings settings_; // Before the window, so that it is created with them in force.
    const std::unique_ptr<FileCalls> files_;
    DialogMessageBoxes boxes_;
    const std::unique_ptr<SoundPlayer> sounds_;
    const std::unique_ptr<SleepInhibitor> sleep_; // Outlives the window, and lets go at the end.
    const std::unique_ptr<RestartRegistration> restart_;
    const WallClock clock_;
    MainWindow mainWindow_;
    FileWatch scheduleWatch_; // Ends its looks before the window goes.
};

} // namespace urokolad
