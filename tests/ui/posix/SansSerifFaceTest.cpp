// The window's sans texts on Linux: they ask for the classic "MS Sans Serif", which Linux lacks,
// and are drawn in Liberation Sans, the face of the same width.
#include "ui/SansSerifFace.h"

#include "fixtures/WindowFakes.h"

#include <QFontInfo>
#include <QTest>

namespace urokolad {

class SansSerifFaceTest : public QObject {
    Q_OBJECT

private slots:
    void theSansTextsAreDrawnInLiberationSans() {
        SubstituteSansSerifFace();
        testing::WindowFakes fakes;
        const auto window = fakes.OpenWindow();
        // The weekday, the footer, and the window's own font, which the rest inherit.
        for (const QWidget* text :
             {testing::Find(*window, QStringLiteral("lblDen")),
              testing::Find(*window, QStringLiteral("lbl1")), static_cast<QWidget*>(window.get())}) {
            const QFont font = text->font();
            QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        }
    }
};

} // namespace urokolad

QTEST_MAIN(urokolad::SansSerifFaceTest)
#include "SansSerifFaceTest.moc"
