// SPDX-License-Identifier: GPL-3.0-or-later
// The caret's blink timeout.
#include "ui/CaretBlinkTimeout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace urokolad {
namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

CaretBlinkTimeout::CaretBlinkTimeout(QObject* parent, int idleMilliseconds)
    : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, [this] { setBlinking(false); });
    idle_.start();
    QGuiApplication::instance()->installEventFilter(this);
}

CaretBlinkTimeout::~CaretBlinkTimeout() { setBlinking(true); }

bool CaretBlinkTimeout::eventFilter(QObject*, QEvent* event) {
    if (IsInput(event->type())) {
        setBlinking(true);
        idle_.start();
    }
    return false;
}

// A flash time of 0 shows the caret steadily.
void CaretBlinkTimeout::setBlinking(bool blinking) {
    if (blinking != blinking_) {
        blinking_ = blinking;
        QGuiApplication::styleHints()->setCursorFlashTime(blinking ? flashTime_ : 0);
    }
}

} // namespace urokolad
