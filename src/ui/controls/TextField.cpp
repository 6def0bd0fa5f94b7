// SPDX-License-Identifier: GPL-3.0-or-later
// The text field and its filter of typed characters.
#include "ui/controls/TextField.h"

#include <QKeyEvent>

namespace urokolad {
namespace {

// Keys that carry text but are no characters pass no filter: Tab and Shift+Tab move the focus,
// Delete comes from a real X server with the text "\x7f", and shortcuts such as Ctrl+Z carry a
// control character.
bool IsTypedCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    const bool isShortcut = event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    return !text.isEmpty() && text != u'\t' && text != u'\x7f' && !isShortcut;
}

} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {}

void TextField::keyPressEvent(QKeyEvent* event) {
    if (!typedTextFilter_ || !IsTypedCharacter(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString taken = typedTextFilter_(event->text());
    if (taken == event->text()) {
        QLineEdit::keyPressEvent(event);
    } else if (!taken.isEmpty()) {
        insert(taken);
    }
}

} // namespace urokolad
