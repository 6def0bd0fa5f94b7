// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's answer on a terminal: the help and the version on standard output, an error
// on standard error.
#include "app/CommandLine.h"

#include <cstdio>

namespace urokolad {

void ShowCommandLineAnswer(const CommandLineAnswer& answer) {
    std::fputs(answer.Text.toUtf8().constData(), answer.ExitStatus == 0 ? stdout : stderr);
}

} // namespace urokolad
