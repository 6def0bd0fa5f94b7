// SPDX-License-Identifier: GPL-3.0-or-later
// The picture button.
#include "ui/controls/PictureButton.h"

#include "ui/controls/JpegDecoder.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace urokolad {
namespace {

constexpr int ToolTipDelayMilliseconds = 500;
constexpr int ToolTipShownMilliseconds = 2500;

QImage DecodeResource(const QString& resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
}

} // namespace

PictureButton::PictureButton(QWidget* parent, QRect place, QString resource, QString toolTip)
    : QWidget(parent), resource_(std::move(resource)) {
    setGeometry(place);
    setToolTip(toolTip);
    // A screen reader names it by its tooltip and tells that it answers only the mouse.
    setAccessibleName(toolTip);
    setAccessibleDescription(QStringLiteral("Кнопка-малюнок, натискається мишею"));
    setFocusPolicy(Qt::NoFocus);
    toolTipDelay_.setSingleShot(true);
    toolTipDelay_.setInterval(ToolTipDelayMilliseconds);
    QObject::connect(&toolTipDelay_, &QTimer::timeout, this, [this] { showToolTip(); });
}

bool PictureButton::event(QEvent* event) {
    // The tooltip keeps its own times, not the style's.
    if (event->type() == QEvent::ToolTip) {
        return true;
    }
    return QWidget::event(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        picture_ = DecodeResource(resource_);
    }
    // Opaque at its natural size in the top-left corner: a control taller than the picture shows
    // its parent's colour below it. On a screen of high density the picture is enlarged smoothly.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), picture_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    if (clicked && clickHandler_) {
        clickHandler_();
    }
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = false; }

void PictureButton::enterEvent(EnterEvent*) { toolTipDelay_.start(); }

void PictureButton::leaveEvent(QEvent*) {
    toolTipDelay_.stop();
    QToolTip::hideText();
}

void PictureButton::showToolTip() {
    QToolTip::showText(QCursor::pos(), toolTip(), this, rect(), ToolTipShownMilliseconds);
}

} // namespace urokolad
