// The information and error dialogs.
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

} // namespace

std::unique_ptr<QDialog> MakeBox(const QString& message, std::optional<QStyle::StandardPixmap> icon,
                                 const QRect& screen) {
    auto box = std::make_unique<QDialog>();
    box->setWindowTitle(ApplicationTitle);
    box->setObjectName(icon ? QStringLiteral("ErrorBox") : QStringLiteral("InformationBox"));

    auto* row = new QHBoxLayout;
    if (icon) {
        auto* picture = new QLabel;
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        picture->setPixmap(box->style()->standardIcon(*icon).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
    }
    row->addWidget(MessageText(message, screen.width() / 2));

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, box.get(), &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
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

// Escape closes a QDialog as the cancel button would.
void ShowBox(const QString& message, std::optional<QStyle::StandardPixmap> icon) {
    MakeBox(message, icon, QGuiApplication::primaryScreen()->availableGeometry())->exec();
}

} // namespace

void DialogMessageBoxes::ShowInformation(const QString& message) { ShowBox(message, std::nullopt); }

void DialogMessageBoxes::ShowError(const QString& message) {
    ShowBox(WithFullStop(message), QStyle::SP_MessageBoxCritical);
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}

} // namespace urokolad
