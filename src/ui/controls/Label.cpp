// SPDX-License-Identifier: GPL-3.0-or-later
// The self-sizing label.
#include "ui/controls/Label.h"

namespace urokolad {

Label::Label(QWidget* parent, QRect placeWithHeight) : QLabel(parent) {
    setGeometry(placeWithHeight);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    setText(caption);
    resize(sizeHint().width(), height());
}

} // namespace urokolad
