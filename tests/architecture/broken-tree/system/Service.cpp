// SPDX-License-Identifier: GPL-3.0-or-later
// A service that shows a widget and reaches a file by a name from no room.
#include "FileCalls.h"
#include "Unknown.h"

#include <QDialog>
#include <QString>
