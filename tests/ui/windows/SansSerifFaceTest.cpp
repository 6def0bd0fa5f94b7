// The window's faces on Windows: the sans texts ask for "Microsoft Sans Serif", not the bitmap "MS
// Sans Serif", and every text is drawn in an outline face at its own pixel size, which scales
// smoothly at every scale factor. Under Wine the faces come from Wine's own fonts and the system's,
// whatever stands in for Windows' there; the test logs which.
#include "ui/SansSerifFace.h"

#include "fixtures/WindowFakes.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <utility>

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

    // The fields' and the lesson's faces are Windows' own outline faces as they are.
    void theFieldsAndTheLessonAreDrawnInOutlineFaces() {
        testing::WindowFakes fakes;
        const auto window = fakes.OpenWindow();
        for (const auto& [name, family] :
             {std::pair{"edt1", "Courier New"}, std::pair{"lbllurok", "Times New Roman"},
              std::pair{"lblchas", "Times New Roman"}}) {
            const QFont font = testing::Find(*window, QString::fromLatin1(name))->font();
            QCOMPARE(font.family(), QString::fromLatin1(family));
            const QFontInfo drawn(font);
            qInfo("%s is drawn in %s", name, qPrintable(drawn.family()));
            QVERIFY2(QFontDatabase::isSmoothlyScalable(drawn.family(), drawn.styleName()),
                     qPrintable(drawn.family() + QStringLiteral(" is a bitmap face")));
            QCOMPARE(drawn.pixelSize(), font.pixelSize());
        }
    }
};

} // namespace urokolad

QTEST_MAIN(urokolad::SansSerifFaceTest)
#include "SansSerifFaceTest.moc"
