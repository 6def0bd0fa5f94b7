// SPDX-License-Identifier: GPL-3.0-or-later
// A picture button over its panel, decoding its picture the first time it is drawn and not before.
#include "ui/controls/PictureButton.h"

#include "fixtures/NearColour.h"

#include <QTest>

namespace urokolad {

using testing::IsNear;

class PictureButtonTest : public QObject {
    Q_OBJECT

private slots:
    void aPictureIsDecodedTheFirstTimeItIsDrawn();
};

void PictureButtonTest::aPictureIsDecodedTheFirstTimeItIsDrawn() {
    QWidget panel;
    PictureButton button(&panel, QRect(0, 0, 72, 73), QStringLiteral(":/pictures/save.jpg"),
                         QStringLiteral("Зберегти данні"));
    QCOMPARE(button.isPictureDecoded(), false);

    const QImage drawn = button.grab().toImage();

    QCOMPARE(button.isPictureDecoded(), true);
    QVERIFY(IsNear(drawn.pixelColor(1, 1), QColor(0, 0, 255)));
}

} // namespace urokolad

QTEST_MAIN(urokolad::PictureButtonTest)
#include "PictureButtonTest.moc"
