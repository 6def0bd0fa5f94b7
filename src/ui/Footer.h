// SPDX-License-Identifier: GPL-3.0-or-later
// The two lines at the bottom of the window: the credit line and the feedback line with the
// address of whoever supports the installation.
#pragma once

#include <QWidget>

namespace urokolad {

void CreateFooter(QWidget* surface);

} // namespace urokolad
