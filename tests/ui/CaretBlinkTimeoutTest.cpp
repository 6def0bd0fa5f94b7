// SPDX-License-Identifier: GPL-3.0-or-later
// The caret blinks again at each key press or click and stops when nobody has typed for a while,
// and the desktop's blinking comes back once the timeout is gone.
#include "ui/CaretBlinkTimeout.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

namespace urokolad {

class CaretBlinkTimeoutTest : public QObject {
    Q_OBJECT

private slots:
    void theCaretStopsBlinkingWhenNobodyTypes();
};

void CaretBlinkTimeoutTest::theCaretStopsBlinkingWhenNobodyTypes() {
    const int desktopFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QVERIFY(desktopFlashTime > 0);
    QLineEdit field;
    {
        CaretBlinkTimeout timeout(nullptr, 100);
        QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);

        QTest::keyClick(&field, Qt::Key_5);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), desktopFlashTime);
        QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);

        QTest::mouseClick(&field, Qt::LeftButton);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), desktopFlashTime);
        QTRY_COMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    }
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), desktopFlashTime);
}

} // namespace urokolad

QTEST_MAIN(urokolad::CaretBlinkTimeoutTest)
#include "CaretBlinkTimeoutTest.moc"
