// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as its entry runs it, command line and running copy included, with the
// probe of its first frame.
#include "FirstFrameProbe.h"
#include "app/Startup.h"
#include "ui/QtVersionForms.h"

#include <memory>

int main(int argc, char* argv[]) {
    urokolad::AskForHighDensityScaling();
    QApplication application(argc, argv);
    std::unique_ptr<urokolad::bench::FirstFrameProbe> probe;
    return urokolad::RunProgram(application, [&probe](QWidget& window) {
        probe = std::make_unique<urokolad::bench::FirstFrameProbe>(window);
    });
}
