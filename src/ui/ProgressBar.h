// A vertical progress bar that fills from the bottom in segments.
//
// QProgressBar itself ignores a value above its maximum, resets the value when the maximum moves
// past it, starts as -1 and turns a range of 0 to 0 into a busy animation. This bar keeps the
// logical position the clock writes, draws a position above the maximum as a full bar and a
// maximum of 0 as an empty one, and hands QProgressBar only the clamped value, which its
// accessibility reports.
#pragma once

#include <QColor>
#include <QProgressBar>

namespace urokolad {

class TProgressBar : public QProgressBar {
public:
    TProgressBar(QWidget* parent, int maximum);

    int Position() const { return position_; }
    int Maximum() const { return maximum_; }
    // Both repaint only when the drawn bar changes.
    void SetPosition(int position);
    void SetMaximum(int maximum);
    void SetBarColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Update();
    int FilledHeight(int availableHeight) const;

    int position_ = 0;
    int maximum_;
    QColor barColour_;
};

} // namespace urokolad
