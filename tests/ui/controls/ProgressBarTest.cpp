// SPDX-License-Identifier: GPL-3.0-or-later
// The bar of minutes: drawn full above its maximum, and keeping its position across scales.
#include "ui/controls/ProgressBar.h"

#include <QTest>

namespace urokolad {

class ProgressBarTest : public QObject {
    Q_OBJECT

private slots:
    void barDrawsAPositionAboveItsMaximumFull_data();
    void barDrawsAPositionAboveItsMaximumFull();
    void barKeepsItsPositionWhenItsScaleChanges();
};

void ProgressBarTest::barDrawsAPositionAboveItsMaximumFull_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("bottomFilled");
    QTest::addColumn<bool>("topFilled");

    QTest::newRow("empty") << 45 << 0 << false << false;
    QTest::newRow("part way") << 45 << 20 << true << false;
    QTest::newRow("at its maximum") << 45 << 45 << true << true;
    QTest::newRow("above its maximum") << 45 << 59 << true << true;
    QTest::newRow("maximum zero") << 0 << 5 << false << false;
}

void ProgressBarTest::barDrawsAPositionAboveItsMaximumFull() {
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(bool, bottomFilled);
    QFETCH(bool, topFilled);
    const QColor blue(0, 0, 255);
    ProgressBar bar(nullptr, 45);
    bar.resize(41, 497);
    bar.setBarColour(blue);
    bar.setScale(maximum);
    bar.setMinutes(position);

    const QImage drawn = bar.grab().toImage();

    QCOMPARE(drawn.pixelColor(20, 492) == blue, bottomFilled);
    QCOMPARE(drawn.pixelColor(20, 5) == blue, topFilled);
    QCOMPARE(bar.minutes(), position);
}

void ProgressBarTest::barKeepsItsPositionWhenItsScaleChanges() {
    ProgressBar bar(nullptr, 45);
    QCOMPARE(bar.minutes(), 0);
    QCOMPARE(bar.value(), 0);

    bar.setMinutes(50);
    bar.setScale(40);
    bar.setScale(100);

    QCOMPARE(bar.minutes(), 50);
    QCOMPARE(bar.value(), 50);
}

} // namespace urokolad

QTEST_MAIN(urokolad::ProgressBarTest)
#include "ProgressBarTest.moc"
