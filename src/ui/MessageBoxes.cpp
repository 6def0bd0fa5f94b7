// The information and error dialogs.
#include "MessageBoxes.h"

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

void ShowBox(const QString& message, std::optional<QStyle::StandardPixmap> icon) {
    QDialog box;
    box.setWindowTitle(ApplicationTitle);
    box.setObjectName(icon ? QStringLiteral("ErrorBox") : QStringLiteral("InformationBox"));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    auto* text = new QLabel(message);
    text->setObjectName(QStringLiteral("Message"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMaximumWidth(screen.width() / 2);

    auto* row = new QHBoxLayout;
    if (icon) {
        auto* picture = new QLabel;
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        picture->setPixmap(box.style()->standardIcon(*icon).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
    }
    row->addWidget(text);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    box.adjustSize();
    box.winId(); // Creates the platform window, whose frame the centring includes.
    const QSize outer = box.size().grownBy(box.windowHandle()->frameMargins());
    box.move(screen.center() - QPoint(outer.width() / 2, outer.height() / 2));
    // Escape closes a QDialog as the cancel button would.
    box.exec();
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
