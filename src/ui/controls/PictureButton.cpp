// SPDX-License-Identifier: GPL-3.0-or-later
// The picture button.
#include "ui/controls/PictureButton.h"

#include "ui/controls/JpegDecoder.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

namespace urokolad {
namespace {

constexpr int ToolTipDelayMilliseconds = 500;
constexpr int ToolTipShownMilliseconds = 2500;

QImage DecodeResource(const QString& resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
}

// To a screen reader (AT-SPI, UI Automation) the picture is a push button with a press action. The
// press clicks it once the reader's call has returned, as Qt's own buttons do, since a click may
// open a box whose wait would hold the reader's call.
class AccessiblePictureButton : public QAccessibleWidget {
public:
    explicit AccessiblePictureButton(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QTimer::singleShot(0, Button(), [button = Button()] { button->click(); });
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || Button()->key().isEmpty()) {
            return {};
        }
        return {Button()->key().toString(QKeySequence::NativeText)};
    }

private:
    PictureButton* Button() const { return static_cast<PictureButton*>(widget()); }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    auto* button = qobject_cast<PictureButton*>(object);
    return button != nullptr ? new AccessiblePictureButton(button) : nullptr;
}

} // namespace

PictureButton::PictureButton(QWidget* parent, QRect place, QString resource, QString toolTip)
    : QWidget(parent), resource_(std::move(resource)), name_(std::move(toolTip)) {
    // Qt asks its factories for the accessible form of every widget it meets; this one answers for
    // the picture buttons, in whatever window they stand.
    static const bool accessibleAsButtons = (QAccessible::installFactory(AccessibleFor), true);
    Q_UNUSED(accessibleAsButtons);

    setGeometry(place);
    setToolTip(name_);
    // A screen reader names it by its tooltip.
    setAccessibleName(name_);
    setFocusPolicy(Qt::NoFocus);
    toolTipDelay_.setSingleShot(true);
    toolTipDelay_.setInterval(ToolTipDelayMilliseconds);
    QObject::connect(&toolTipDelay_, &QTimer::timeout, this, [this] { showToolTip(); });
}

void PictureButton::setKey(const QKeySequence& key) {
    key_ = key;
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, this, [this] { click(); });
    const QString keyText = key.toString(QKeySequence::NativeText);
    setToolTip(QStringLiteral("%1 (%2)").arg(name_, keyText));
    setAccessibleDescription(QStringLiteral("Клавіші %1").arg(keyText));
}

void PictureButton::click() {
    if (clickHandler_) {
        clickHandler_();
    }
}

// The tooltip keeps its own times, not the style's. The pointer's entry is taken here rather than
// in enterEvent, whose event has another type in each of Qt 5 and Qt 6.
bool PictureButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        return true;
    }
    if (event->type() == QEvent::Enter) {
        toolTipDelay_.start();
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
    if (clicked) {
        click();
    }
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = false; }

void PictureButton::leaveEvent(QEvent*) {
    toolTipDelay_.stop();
    QToolTip::hideText();
}

void PictureButton::showToolTip() {
    QToolTip::showText(QCursor::pos(), toolTip(), this, rect(), ToolTipShownMilliseconds);
}

} // namespace urokolad
