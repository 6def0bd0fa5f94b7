// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start, from the command line to the end of the message loop: what the command line
// asks for, the folder to run in and the schedule file in it, the one running copy for that file, the
// program's single instances, the window's start-up with the command line's options, later starts'
// options carried out, the window shown. Closing the window ends the program at once; nothing is
// asked and nothing is saved.
#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>

namespace urokolad {

// Gives the program's exit status. The first-frame benchmark watches the window through
// windowMade, which sees it before it is shown.
int RunProgram(QApplication& application, const std::function<void(QWidget&)>& windowMade = {});

} // namespace urokolad
