// SPDX-License-Identifier: GPL-3.0-or-later
// The information, error and question dialogs.
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

namespace urokolad {
namespace {

// The window manager draws the title in a font of its own, which the program cannot read. The
// application's font in bold, with room for the frame's icon and three buttons of a title bar's
// height each, holds it in the common themes.
int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int square = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 4 * square;
}

// A text that fits in half the screen stands on one line; a longer one wraps there. A wrapping
// label left to itself would choose a narrow, tall shape, breaking short texts after a few words.
QLabel* MessageText(const QString& message, int wrapWidth) {
    auto* text = new QLabel(message);
    text->setObjectName(QStringLiteral("Message"));
    text->setTextFormat(Qt::PlainText);
    text->setMaximumWidth(wrapWidth);
    const bool fitsOnOneLine = text->sizeHint().width() <= wrapWidth;
    text->setWordWrap(!fitsOnOneLine);
    if (!fitsOnOneLine) {
        text->setMinimumWidth(wrapWidth);
    }
    return text;
}

QString ObjectName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Information:
        return QStringLiteral("InformationBox");
    case BoxKind::Error:
        return QStringLiteral("ErrorBox");
    case BoxKind::Question:
        return QStringLiteral("QuestionBox");
    }
    return {};
}

std::optional<QStyle::StandardPixmap> Icon(BoxKind kind) {
    switch (kind) {
    case BoxKind::Information:
        return std::nullopt;
    case BoxKind::Error:
        return QStyle::SP_MessageBoxCritical;
    case BoxKind::Question:
        return QStyle::SP_MessageBoxQuestion;
    }
    return std::nullopt;
}

QPushButton* Button(const QString& text, QDialog* box, void (QDialog::*answer)(), bool isDefault) {
    auto* button = new QPushButton(text);
    button->setDefault(isDefault);
    QObject::connect(button, &QPushButton::clicked, box, answer);
    return button;
}

} // namespace

std::unique_ptr<QDialog> MakeBox(const QString& message, BoxKind kind, const QRect& screen) {
    auto box = std::make_unique<QDialog>();
    box->setWindowTitle(ApplicationTitle);
    box->setObjectName(ObjectName(kind));

    auto* row = new QHBoxLayout;
    if (const std::optional<QStyle::StandardPixmap> icon = Icon(kind)) {
        auto* picture = new QLabel;
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        picture->setPixmap(box->style()->standardIcon(*icon).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
    }
    row->addWidget(MessageText(message, screen.width() / 2));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (kind == BoxKind::Question) {
        buttons->addWidget(Button(QStringLiteral("Так"), box.get(), &QDialog::accept, false));
        buttons->addWidget(Button(QStringLiteral("Ні"), box.get(), &QDialog::reject, true));
    } else {
        buttons->addWidget(Button(QStringLiteral("OK"), box.get(), &QDialog::accept, true));
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(box.get());
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->addStrut(TitleBarWidth(ApplicationTitle));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    box->adjustSize();
    box->winId(); // Creates the platform window, whose frame the centring includes.
    const QSize outer = box->size().grownBy(box->windowHandle()->frameMargins());
    box->move(screen.center() - QPoint(outer.width() / 2, outer.height() / 2));
    return box;
}

namespace {

// Escape and the close button reject a QDialog.
bool ShowBox(const QString& message, BoxKind kind) {
    return MakeBox(message, kind, QGuiApplication::primaryScreen()->availableGeometry())->exec() ==
           QDialog::Accepted;
}

} // namespace

void DialogMessageBoxes::ShowInformation(const QString& message) { ShowBox(message, BoxKind::Information); }

void DialogMessageBoxes::ShowError(const QString& message) { ShowBox(WithFullStop(message), BoxKind::Error); }

bool DialogMessageBoxes::Ask(const QString& question) { return ShowBox(question, BoxKind::Question); }

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}

} // namespace urokolad
