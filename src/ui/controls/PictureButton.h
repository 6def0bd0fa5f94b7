// SPDX-License-Identifier: GPL-3.0-or-later
// A picture that acts as a button: it shows a JPEG from the program's resources, decoded the first
// time it is drawn, and is clicked by the mouse, by its key anywhere in its window, or by a screen
// reader's press. It takes no focus, so that the Tab key walks the fields alone.
#pragma once

#include <QImage>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace urokolad {

class PictureButton : public QWidget {
    Q_OBJECT

public:
    // `resource` names a JPEG in the program's resources, such as ":/pictures/next.jpg".
    PictureButton(QWidget* parent, QRect place, QString resource, QString toolTip);

    // A click is a left press over the picture followed by the release over it. The second press of
    // a double click is no press, so a double click clicks once.
    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    // The key clicks the button while its window is the active one, whichever control has the
    // focus; the tooltip and the description name it.
    void setKey(const QKeySequence& key);
    QKeySequence key() const { return key_; }
    // What a click, the key and a screen reader's press all run.
    void click();
    bool isPictureDecoded() const { return !picture_.isNull(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showToolTip();

    QString resource_;
    QString name_;
    QKeySequence key_;
    QImage picture_;
    std::function<void()> clickHandler_;
    bool pressed_ = false;
    QTimer toolTipDelay_;
};

} // namespace urokolad
