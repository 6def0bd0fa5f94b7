// SPDX-License-Identifier: GPL-3.0-or-later
// The window may reach every room below it.
#pragma once

#include "BuildInfo.h"
#include "clock/Upward.h"
#include "system/Service.h"

#include <QWidget>
