// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, fonts, panels and labels of the classic form.
#include "ui/Look.h"

#include "ui/SansSerifFace.h"

#include <QPalette>

namespace urokolad {
namespace {

// Every text of the program is Windows-1251, which the faces hold whole, so no font is merged in
// for missing characters; that also spares start-up the search for fallback fonts.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

QFont WindowFont() { return PixelFont(SansSerifFamily(), 11); }
QFont FieldFont() { return PixelFont(QStringLiteral("Courier New"), 24); }
QFont LessonFont() { return PixelFont(QStringLiteral("Times New Roman"), 32); }
QFont MinuteFont() { return PixelFont(QStringLiteral("Times New Roman"), 67, true); }
QFont WeekdayFont() { return PixelFont(SansSerifFamily(), 19); }
QFont FooterFont() { return PixelFont(SansSerifFamily(), 16); }

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void StylePanel(QFrame* panel, const QString& name, QRect place, const QColor& colour) {
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(1);
    SetBackground(panel, colour);
}

QFrame* CreatePanel(QWidget* parent, const QString& name, QRect place, const QColor& colour) {
    auto* panel = new QFrame(parent);
    StylePanel(panel, name, place, colour);
    return panel;
}

Label* CreateLabel(QWidget* parent, const QString& name, QRect placeWithHeight, const QFont& font) {
    auto* label = new Label(parent, placeWithHeight);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

} // namespace urokolad
