// SPDX-License-Identifier: GPL-3.0-or-later
// The four pictures of the buttons, decoded from the resources the window draws them from.
#include "ui/controls/JpegDecoder.h"

#include "fixtures/NearColour.h"

#include <QFile>
#include <QTest>

#include <string_view>

namespace urokolad {

using testing::IsNear;

class JpegDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void picturesDecodeToBaselineImagesOfTheirSize_data();
    void picturesDecodeToBaselineImagesOfTheirSize();
    void bytesThatAreNoJpegGiveANullImage();
};

void JpegDecoderTest::picturesDecodeToBaselineImagesOfTheirSize_data() {
    QTest::addColumn<QString>("resource");
    for (const char* name : {"next", "previous", "save", "copy"}) {
        QTest::newRow(name) << QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(name));
    }
}

void JpegDecoderTest::picturesDecodeToBaselineImagesOfTheirSize() {
    QFETCH(QString, resource);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));

    const QImage picture = DecodeJpeg(file.readAll());

    QCOMPARE(picture.size(), QSize(72, 72));
    QVERIFY(IsNear(picture.pixelColor(1, 1), QColor(0, 0, 255))); // The blue ground.
}

void JpegDecoderTest::bytesThatAreNoJpegGiveANullImage() {
    QVERIFY(DecodeJpeg(std::string_view("not a picture")).isNull());
    QFile file(QStringLiteral(":/pictures/next.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(DecodeJpeg(file.readAll().left(300)).isNull());
}

} // namespace urokolad

QTEST_MAIN(urokolad::JpegDecoderTest)
#include "JpegDecoderTest.moc"
