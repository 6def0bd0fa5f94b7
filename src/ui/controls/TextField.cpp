// SPDX-License-Identifier: GPL-3.0-or-later
// The day editor's text field.
#include "ui/controls/TextField.h"

#include "ui/KeyFilters.h"
#include "ui/ScheduleText.h"

#include <QKeyEvent>
#include <QValidator>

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

class Windows1251Validator : public QValidator {
public:
    using QValidator::QValidator;

    // A character outside the BMP is two UTF-16 units but one "?", so the caret is placed anew.
    State validate(QString& input, int& caret) const override {
        caret = static_cast<int>(ThroughWindows1251(input.left(caret)).size());
        input = ThroughWindows1251(input);
        return Acceptable;
    }
};

} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {}

void TextField::keepToWindows1251() { setValidator(new Windows1251Validator(this)); }

void TextField::keyPressEvent(QKeyEvent* event) {
    if (!keyPressHook_ || !IsTypedCharacter(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    std::string accepted;
    for (const char typed : ToWindows1251(event->text())) {
        auto key = static_cast<unsigned char>(typed);
        keyPressHook_(key);
        if (key != DroppedKey) {
            accepted += static_cast<char>(key);
        }
    }
    const QString taken = FromWindows1251(accepted);
    if (taken == event->text()) {
        QLineEdit::keyPressEvent(event);
    } else if (!taken.isEmpty()) {
        insert(taken);
    }
}

} // namespace urokolad
