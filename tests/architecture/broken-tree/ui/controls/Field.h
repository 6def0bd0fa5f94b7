// SPDX-License-Identifier: GPL-3.0-or-later
// A control may include Qt's widgets and the standard library.
#pragma once

#include <QLineEdit>

#include <string>
