// SPDX-License-Identifier: GPL-3.0-or-later
// A core file that reaches up into the window and includes Qt: two broken arrows.
#pragma once

#include "schedule/posix/FileCalls.h"
#include "ui/Window.h"

#include <QString>
