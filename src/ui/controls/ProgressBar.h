// SPDX-License-Identifier: GPL-3.0-or-later
// A vertical progress bar of minutes that fills from the bottom in segments.
//
// QProgressBar itself ignores a value above its maximum, resets the value when the maximum moves
// past it, starts as -1 and turns a range of 0 to 0 into a busy animation. This bar keeps the
// clock's own minutes and scale, draws minutes above the scale as a full bar and a scale of 0 as an
// empty one, and hands QProgressBar only the clamped value, which its accessibility reports. So
// minutes() and scale() are what the clock wrote; value() and maximum() are what is drawn.
#pragma once

#include <QColor>
#include <QProgressBar>

namespace urokolad {

class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    ProgressBar(QWidget* parent, int scale);

    int minutes() const { return minutes_; }
    int scale() const { return scale_; }
    // Both repaint only when the drawn bar changes.
    void setMinutes(int minutes);
    void setScale(int scale);
    void setBarColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showMinutes();
    int filledHeight(int availableHeight) const;

    int minutes_ = 0;
    int scale_;
    QColor barColour_;
};

} // namespace urokolad
