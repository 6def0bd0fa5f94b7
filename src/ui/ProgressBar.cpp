// Drawing the segmented vertical bar.
#include "ProgressBar.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>

namespace urokolad {
namespace {

constexpr int FrameWidth = 2;
constexpr int SegmentHeight = 8; // A block and the gap above it, as the classic segmented bar.
constexpr int SegmentGap = 2;

} // namespace

TProgressBar::TProgressBar(QWidget* parent, int maximum) : QProgressBar(parent), maximum_(maximum) {
    setOrientation(Qt::Vertical);
    setTextVisible(false);
    setFormat(QStringLiteral("%v")); // What a screen reader reads as the value: minutes, not a percentage.
    setFocusPolicy(Qt::NoFocus);
    setRange(0, std::max(maximum_, 1));
    setValue(0);
}

void TProgressBar::SetPosition(int position) {
    if (position != position_) {
        position_ = position;
        Update();
    }
}

void TProgressBar::SetMaximum(int maximum) {
    if (maximum != maximum_) {
        maximum_ = maximum;
        Update();
    }
}

void TProgressBar::SetBarColour(const QColor& colour) {
    barColour_ = colour;
    update();
}

void TProgressBar::Update() {
    setRange(0, std::max(maximum_, 1));
    setValue(std::clamp(position_, 0, std::max(maximum_, 0)));
    update();
}

int TProgressBar::FilledHeight(int availableHeight) const {
    if (maximum_ <= 0 || position_ <= 0) {
        return 0;
    }
    const int shown = std::min(position_, maximum_);
    return static_cast<int>(static_cast<long long>(availableHeight) * shown / maximum_);
}

void TProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Sunken;
    painter.fillRect(rect(), palette().color(QPalette::Base));
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);

    const QRect inside = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    const int filled = FilledHeight(inside.height());
    // Segments from the bottom up, as long as they start within the filled height; the top one of
    // a full bar is cut at the frame.
    const int bottom = inside.bottom() + 1;
    for (int drawn = 0; drawn < filled; drawn += SegmentHeight) {
        const int segmentBottom = bottom - drawn;
        const int segmentTop = std::max(segmentBottom - (SegmentHeight - SegmentGap), inside.top());
        painter.fillRect(QRect(inside.left(), segmentTop, inside.width(), segmentBottom - segmentTop),
                         barColour_);
    }
}

} // namespace urokolad
