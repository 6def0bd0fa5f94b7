// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window stands on screens of every usual size and scale: within the available area,
// at the classic form's place when it fits.
#include "ui/ScreenFit.h"

#include <QTest>

namespace urokolad {

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowFitsWithinTheAvailableArea_data();
    void theWindowFitsWithinTheAvailableArea();
};

// The classic form, 601 by 698 at 325, 7, on screens as Qt reports their available areas in
// device-independent pixels: the scale factor divides the screen, the task bar takes its strip.
void ScreenFitTest::theWindowFitsWithinTheAvailableArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");

    const QRect classic(325, 7, 601, 698);
    QTest::newRow("1024 x 768, holds it") << QRect(0, 0, 1024, 768) << classic;
    QTest::newRow("1366 x 768, task bar of 40") << QRect(0, 0, 1366, 728) << classic;
    QTest::newRow("1366 x 768 at 125 %, task bar") << QRect(0, 0, 1093, 582) << QRect(325, 0, 601, 582);
    QTest::newRow("1366 x 768 at 150 %, task bar") << QRect(0, 0, 911, 485) << QRect(310, 0, 601, 485);
    QTest::newRow("1920 x 1080 at 150 %, task bar") << QRect(0, 0, 1280, 688) << QRect(325, 0, 601, 688);
    QTest::newRow("panel at the top") << QRect(0, 30, 1024, 738) << QRect(325, 30, 601, 698);
    QTest::newRow("narrower than the window") << QRect(0, 0, 500, 400) << QRect(0, 0, 500, 400);
    QTest::newRow("second screen to the right") << QRect(1024, 0, 800, 600) << QRect(1024, 0, 601, 600);
}

void ScreenFitTest::theWindowFitsWithinTheAvailableArea() {
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);

    QCOMPARE(FitWithin(QRect(325, 7, 601, 698), available), fitted);
}

} // namespace urokolad

QTEST_APPLESS_MAIN(urokolad::ScreenFitTest)
#include "ScreenFitTest.moc"
