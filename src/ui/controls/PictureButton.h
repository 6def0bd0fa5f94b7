// SPDX-License-Identifier: GPL-3.0-or-later
// A picture that acts as a button: it shows a JPEG from the program's resources, decoded the first
// time it is drawn, and reacts only to the mouse.
#pragma once

#include "ui/QtVersionForms.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace urokolad {

class PictureButton : public QWidget {
public:
    // `resource` names a JPEG in the program's resources, such as ":/pictures/next.jpg".
    PictureButton(QWidget* parent, QRect place, QString resource, QString toolTip);

    // A click is a left press over the picture followed by the release over it. The second press of
    // a double click is no press, so a double click clicks once.
    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    bool isPictureDecoded() const { return !picture_.isNull(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(EnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showToolTip();

    QString resource_;
    QImage picture_;
    std::function<void()> clickHandler_;
    bool pressed_ = false;
    QTimer toolTipDelay_;
};

} // namespace urokolad
