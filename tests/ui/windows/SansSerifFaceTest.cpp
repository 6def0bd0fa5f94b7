// The window's sans texts on Windows: they ask for "Microsoft Sans Serif", and what they are drawn
// in is an outline face, which scales smoothly at every scale factor, not the bitmap "MS Sans
// Serif". Under Wine the face comes from Wine's own fonts, whatever stands in for it there.
#include "ui/SansSerifFace.h"

#include "ui/WindowFakes.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

namespace urokolad {

class SansSerifFaceTest : public QObject {
    Q_OBJECT

private slots:
    void theSansTextsAreDrawnInAnOutlineFace() {
        SubstituteSansSerifFace();
        testing::WindowFakes fakes;
        const auto window = fakes.OpenWindow();
        // The weekday, the footer, and the window's own font, which the rest inherit.
        for (const QWidget* text :
             {testing::Find(*window, QStringLiteral("lblDen")),
              testing::Find(*window, QStringLiteral("lbl1")), static_cast<QWidget*>(window.get())}) {
            const QFont font = text->font();
            QCOMPARE(font.family(), QStringLiteral("Microsoft Sans Serif"));
            const QFontInfo drawn(font);
            qInfo("%s is drawn in %s", qPrintable(text->objectName()), qPrintable(drawn.family()));
            QVERIFY2(QFontDatabase::isSmoothlyScalable(drawn.family(), drawn.styleName()),
                     qPrintable(drawn.family() + QStringLiteral(" is a bitmap face")));
            QCOMPARE(drawn.pixelSize(), font.pixelSize());
        }
    }
};

} // namespace urokolad

QTEST_MAIN(urokolad::SansSerifFaceTest)
#include "SansSerifFaceTest.moc"
