// SPDX-License-Identifier: GPL-3.0-or-later
// Stops the text caret blinking after ten seconds without keyboard or mouse input, as the GNOME
// desktop does, and lets it blink again at the next input. The program stays open all day with a
// field in focus, and a blinking caret would repaint that field twice a second for nobody.
#pragma once

#include <QObject>
#include <QTimer>

namespace urokolad {

class CaretBlinkTimeout : public QObject {
    Q_OBJECT

public:
    explicit CaretBlinkTimeout(QObject* parent, int idleMilliseconds = 10'000);
    ~CaretBlinkTimeout() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBlinking(bool blinking);

    int flashTime_; // The desktop's caret period, restored on input.
    bool blinking_ = true;
    QTimer idle_;
};

} // namespace urokolad
