// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the segmented vertical bar.
#include "ui/controls/ProgressBar.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>

namespace urokolad {
namespace {

constexpr int FrameWidth = 2;
constexpr int SegmentHeight = 8; // A block and the gap above it, as the classic segmented bar.
constexpr int SegmentGap = 2;

} // namespace

ProgressBar::ProgressBar(QWidget* parent, int scale) : QProgressBar(parent), scale_(scale) {
    setOrientation(Qt::Vertical);
    setTextVisible(false);
    setFormat(QStringLiteral("%v")); // What a screen reader reads as the value: minutes, not a percentage.
    setFocusPolicy(Qt::NoFocus);
    setRange(0, std::max(scale_, 1));
    setValue(0);
}

void ProgressBar::setMinutes(int minutes) {
    if (minutes != minutes_) {
        minutes_ = minutes;
        showMinutes();
    }
}

void ProgressBar::setScale(int scale) {
    if (scale != scale_) {
        scale_ = scale;
        showMinutes();
    }
}

void ProgressBar::setBarColour(const QColor& colour) {
    barColour_ = colour;
    update();
}

void ProgressBar::showMinutes() {
    setRange(0, std::max(scale_, 1));
    setValue(std::clamp(minutes_, 0, std::max(scale_, 0)));
    update();
}

int ProgressBar::filledHeight(int availableHeight) const {
    if (scale_ <= 0 || minutes_ <= 0) {
        return 0;
    }
    const int shown = std::min(minutes_, scale_);
    return static_cast<int>(static_cast<long long>(availableHeight) * shown / scale_);
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Sunken;
    painter.fillRect(rect(), palette().color(QPalette::Base));
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);

    const QRect inside = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    const int filled = filledHeight(inside.height());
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
