// SPDX-License-Identifier: GPL-3.0-or-later
// Arguments written as one Windows command line, each read back whole by CommandLineToArgvW, which
// Qt reads the program's command line with: spaces, quotes, backslashes and Cyrillic included.
#pragma once

#include <QStringList>

#include <string>

namespace urokolad {

std::wstring QuotedArguments(const QStringList& arguments);

} // namespace urokolad
