// SPDX-License-Identifier: GPL-3.0-or-later
// The window may reach every room below it, its controls included.
#pragma once

#include "BuildInfo.h"
#include "clock/Upward.h"
#include "system/Service.h"
#include "ui/controls/Field.h"

#include <QWidget>
