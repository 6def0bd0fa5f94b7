// SPDX-License-Identifier: GPL-3.0-or-later
// A label that keeps its left edge, top and height and grows or shrinks to the width of its text.
#pragma once

#include <QLabel>

namespace urokolad {

class Label : public QLabel {
    Q_OBJECT

public:
    Label(QWidget* parent, QRect placeWithHeight);

    // Changes nothing, and so repaints nothing, when the caption is already shown.
    void setCaption(const QString& caption);
};

} // namespace urokolad
