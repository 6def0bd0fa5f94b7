// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry.
#include "app/Startup.h"
#include "ui/QtVersionForms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    urokolad::AskForHighDensityScaling();
    QApplication application(argc, argv);
    return urokolad::RunProgram(application);
}
