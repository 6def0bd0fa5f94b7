// SPDX-License-Identifier: GPL-3.0-or-later
// A control that reaches up into the window that holds it, beside another control, which it may.
#include "ui/controls/Field.h"

#include "ui/Window.h"
