// The self-sizing label.
#include "Label.h"

namespace urokolad {

TLabel::TLabel(QWidget* parent, QRect placeWithHeight) : QLabel(parent) {
    setGeometry(placeWithHeight);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    setText(caption);
    resize(sizeHint().width(), height());
}

} // namespace urokolad
