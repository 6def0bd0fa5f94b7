// SPDX-License-Identifier: GPL-3.0-or-later
// The window's faces, one body on both systems over a table per platform (FaceCases.cpp): each
// text asks for its classic family and is drawn in an outline face at its own pixel size, which
// scales smoothly at every scale factor. Where the platform knows the face that stands in, the table
// names it; under Wine the faces are whatever Wine and the system have, and the test logs which.
#include "ui/SansSerifFace.h"

#include "fixtures/WindowFakes.h"
#include "ui/FaceCases.h"
#include "ui/QtVersionForms.h"

#include <QFontInfo>
#include <QTest>

namespace urokolad {

class SansSerifFaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SubstituteSansSerifFace(); }

    void eachTextIsDrawnInAnOutlineFace_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("askedFamily");
        QTest::addColumn<QString>("drawnFamily");
        for (const testing::FaceCase& face : testing::FaceCases()) {
            QTest::newRow(face.Control)
                << QString::fromLatin1(face.Control) << face.AskedFamily << face.DrawnFamily;
        }
    }

    void eachTextIsDrawnInAnOutlineFace() {
        QFETCH(QString, control);
        QFETCH(QString, askedFamily);
        QFETCH(QString, drawnFamily);
        testing::WindowFakes fakes;
        const auto window = fakes.OpenWindow();
        const QWidget* text =
            control == window->objectName() ? window.get() : testing::Find(*window, control);
        QVERIFY(text != nullptr);

        const QFont font = text->font();
        QCOMPARE(font.family(), askedFamily);
        const QFontInfo drawn(font);
        qInfo("%s is drawn in %s", qPrintable(control), qPrintable(drawn.family()));
        QVERIFY2(IsSmoothlyScalable(drawn.family(), drawn.styleName()),
                 qPrintable(drawn.family() + QStringLiteral(" is a bitmap face")));
        QCOMPARE(drawn.pixelSize(), font.pixelSize());
        if (!drawnFamily.isEmpty()) {
            QCOMPARE(drawn.family(), drawnFamily);
        }
    }
};

} // namespace urokolad

QTEST_MAIN(urokolad::SansSerifFaceTest)
#include "SansSerifFaceTest.moc"
