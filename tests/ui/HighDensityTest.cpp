// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a scale factor of 2, as on a screen of high density: everything twice the size,
// the pictures enlarged smoothly and the icon drawn at the size it is shown.
#include "app/Program.h"
#include "fixtures/WindowFakes.h"
#include "ui/MainWindow.h"
#include "ui/QtVersionForms.h"
#include "ui/controls/PictureButton.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <memory>

namespace urokolad {
namespace {

QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

} // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFakes fakes_;
    std::unique_ptr<MainWindow> window_;

private slots:
    void init() { window_ = fakes_.OpenWindow(); }
    void cleanup() { window_.reset(); }

    void theWindowDoublesItsPixels() {
        const QPixmap shot = window_->grab();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        QCOMPARE(shot.size(), window_->size() * 2);
    }

    // Enlarged pixel by pixel, a picture would keep its colours; enlarged smoothly, it gains the
    // shades between them.
    void picturesAreEnlargedSmoothly() {
        auto* save = window_->findChild<PictureButton*>(QStringLiteral("img3"));
        const QImage shown = save->grab(QRect(0, 0, 72, 72)).toImage();
        QCOMPARE(shown.size(), QSize(144, 144));
        QImage picture(QStringLiteral(":/pictures/save.jpg"));
        QVERIFY(ColoursOf(shown).size() > ColoursOf(picture.convertToFormat(shown.format())).size());
    }

    void theIconIsDrawnAtTheDoubleSize() {
        const QImage shown = ProgramIcon().pixmap(QSize(32, 32)).toImage();
        const QImage drawn(QStringLiteral(":/icons/64.png"));
        QCOMPARE(shown.size(), drawn.size());
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                QCOMPARE(shown.pixel(x, y), drawn.pixel(x, y));
            }
        }
    }
};

} // namespace urokolad

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    urokolad::AskForHighDensityScaling();
    QApplication application(argc, argv);
    urokolad::HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "HighDensityTest.moc"
