// SPDX-License-Identifier: GPL-3.0-or-later
// A control that reaches up into the window that holds it, beside another control and its own moc
// file, which it may.
#include "ui/controls/Field.h"

#include "Field.moc"
#include "ui/Window.h"
