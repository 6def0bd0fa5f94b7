// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's answer on Windows, where a windowed program has no console: a box titled with
// the application title, the stop icon for an error.
#include "app/CommandLine.h"
#include "ui/MessageBoxes.h"

#include <QMessageBox>

namespace urokolad {

void ShowCommandLineAnswer(const CommandLineAnswer& answer) {
    QMessageBox box(answer.ExitStatus == 0 ? QMessageBox::Information : QMessageBox::Critical,
                    ApplicationTitle, answer.Text.trimmed(), QMessageBox::Ok);
    box.exec();
}

} // namespace urokolad
