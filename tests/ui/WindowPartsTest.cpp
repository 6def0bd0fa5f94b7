#include "system/SoundPlayer.h"
#include "ui/CaretBlinkTimeout.h"
#include "ui/KeyFilters.h"
#include "ui/MessageBoxes.h"
#include "ui/ScreenFit.h"
#include "ui/controls/JpegDecoder.h"
#include "ui/controls/PictureButton.h"
#include "ui/controls/ProgressBar.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <unistd.h>

namespace urokolad {
namespace {

// JPEG keeps colours only to within a few steps.
bool IsNear(const QColor& colour, const QColor& expected) {
    constexpr int Tolerance = 6;
    return std::abs(colour.red() - expected.red()) <= Tolerance &&
           std::abs(colour.green() - expected.green()) <= Tolerance &&
           std::abs(colour.blue() - expected.blue()) <= Tolerance;
}

} // namespace

class WindowPartsTest : public QObject {
    Q_OBJECT

private slots:
    void keyRules_data();
    void keyRules();
    void fullStopRule_data();
    void fullStopRule();
    void informationBoxIsPlainAndCentred();
    void errorBoxShowsTheStopIconAndAFullStop();
    void boxTextStandsOnOneLineOrWrapsAtHalfTheScreen_data();
    void boxTextStandsOnOneLineOrWrapsAtHalfTheScreen();
    void barDrawsAPositionAboveItsMaximumFull_data();
    void barDrawsAPositionAboveItsMaximumFull();
    void barKeepsItsPositionWhenItsScaleChanges();
    void picturesDecodeToBaselineImagesOfTheirSize_data();
    void picturesDecodeToBaselineImagesOfTheirSize();
    void aPictureIsDecodedTheFirstTimeItIsDrawn();
    void bytesThatAreNoJpegGiveANullImage();
    void withNoAudioDeviceASoundIsSilent();
    void theCaretStopsBlinkingWhenNobodyTypes();
    void theWindowFitsWithinTheAvailableArea_data();
    void theWindowFitsWithinTheAvailableArea();
};

// The classic form, 601 by 698 at 325, 7, on screens as Qt reports their available areas in
// device-independent pixels: the scale factor divides the screen, the task bar takes its strip.
void WindowPartsTest::theWindowFitsWithinTheAvailableArea_data() {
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

void WindowPartsTest::theWindowFitsWithinTheAvailableArea() {
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);

    QCOMPARE(FitWithin(QRect(325, 7, 601, 698), available), fitted);
}

void WindowPartsTest::keyRules_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("firstStart"); // What edt1 takes; 0 drops the key press.
    QTest::addColumn<int>("otherTime");  // What the other time fields take.

    QTest::newRow("backspace") << 8 << 8 << 8;
    QTest::newRow("digit 0") << int('0') << int('0') << int('0');
    QTest::newRow("digit 9") << int('9') << int('9') << int('9');
    QTest::newRow("colon") << int(':') << int(':') << int(':');
    QTest::newRow("comma") << int(',') << 0 << int(':');
    QTest::newRow("full stop") << int('.') << 0 << int(':');
    QTest::newRow("slash, one below 0") << int('/') << 0 << 0;
    QTest::newRow("semicolon, one above colon") << int(';') << 0 << 0;
    QTest::newRow("blank") << int(' ') << 0 << 0;
    QTest::newRow("letter") << int('a') << 0 << 0;
    QTest::newRow("Cyrillic letter") << 0xE0 << 0 << 0;
    QTest::newRow("tab as a character") << 9 << 0 << 0;
    QTest::newRow("enter") << 13 << 0 << 0;
    QTest::newRow("escape") << 27 << 0 << 0;
}

void WindowPartsTest::keyRules() {
    QFETCH(int, key);
    QFETCH(int, firstStart);
    QFETCH(int, otherTime);
    QCOMPARE(int(FirstStartKeyRule(static_cast<unsigned char>(key))), firstStart);
    QCOMPARE(int(TimeKeyRule(static_cast<unsigned char>(key))), otherTime);
}

void WindowPartsTest::fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("quote sorts before the full stop") << "'7:60' is not a valid time"
                                                      << "'7:60' is not a valid time.";
    QTest::newRow("letter") << "File access denied"
                            << "File access denied.";
    QTest::newRow("digit") << "I/O error 5"
                           << "I/O error 5.";
    QTest::newRow("colon") << "Failure:"
                           << "Failure:.";
    QTest::newRow("Cyrillic letter") << "Помилка"
                                     << "Помилка.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("exclamation mark") << "Stop!"
                                      << "Stop!";
    QTest::newRow("closing bracket") << "(disk)"
                                     << "(disk)";
    QTest::newRow("comma") << "one,"
                           << "one,";
    QTest::newRow("apostrophe") << "it's'"
                                << "it's'";
    QTest::newRow("empty") << ""
                           << "";
}

void WindowPartsTest::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(WithFullStop(message), shown);
}

// Reads the box that is open, then presses the given key in it.
struct OpenBox {
    QString title;
    QString message;
    bool hasIcon = false;
    QStringList buttons;
    QPoint centre;
    int wrapWidth = 0;
};

OpenBox ReadAndClose(int key) {
    OpenBox box;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        return box;
    }
    box.title = dialog->windowTitle();
    const auto* message = dialog->findChild<QLabel*>(QStringLiteral("Message"));
    box.message = message->text();
    box.wrapWidth = message->maximumWidth();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        box.hasIcon = box.hasIcon || !label->pixmap().isNull();
    }
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        box.buttons << button->text() + (button->isDefault() ? QStringLiteral(" (default)") : QString());
    }
    box.centre = dialog->frameGeometry().center();
    QTest::keyClick(dialog, static_cast<Qt::Key>(key));
    return box;
}

void WindowPartsTest::informationBoxIsPlainAndCentred() {
    DialogMessageBoxes boxes;
    OpenBox seen;
    QTimer::singleShot(100, [&] { seen = ReadAndClose(Qt::Key_Escape); });

    boxes.ShowInformation(QStringLiteral("Данні збережено у файл data.txt"));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(seen.title, QStringLiteral("Програма розкладу дзвоників"));
    QCOMPARE(seen.message, QStringLiteral("Данні збережено у файл data.txt"));
    QCOMPARE(seen.hasIcon, false);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK (default)")});
    QVERIFY((seen.centre - screen.center()).manhattanLength() <= 2);
    QCOMPARE(seen.wrapWidth, screen.width() / 2);
}

void WindowPartsTest::errorBoxShowsTheStopIconAndAFullStop() {
    DialogMessageBoxes boxes;
    OpenBox seen;
    QTimer::singleShot(100, [&] { seen = ReadAndClose(Qt::Key_Return); });

    boxes.ShowError(QStringLiteral("'7:60' is not a valid time"));

    QCOMPARE(seen.title, QStringLiteral("Програма розкладу дзвоників"));
    QCOMPARE(seen.message, QStringLiteral("'7:60' is not a valid time."));
    QCOMPARE(seen.hasIcon, true);
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK (default)")});
}

void WindowPartsTest::boxTextStandsOnOneLineOrWrapsAtHalfTheScreen_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("wraps");

    const QString saved = QStringLiteral("Данні збережено у файл data.txt");
    const QString missing = QStringLiteral("Данні про розклад відсутні. Заповніть їх і збережіть!");
    const QString long_ =
        QStringLiteral("'%1' is not a valid time.").arg(QString(50, u'Ж') + u' ' + QString(40, u'ш'));
    QTest::newRow("short text, wide screen") << 1280 << saved << false;
    QTest::newRow("short text, narrow screen") << 800 << saved << false;
    QTest::newRow("missing-data text, wide screen") << 1280 << missing << false;
    QTest::newRow("long text, wide screen") << 1280 << long_ + u' ' + long_ + u' ' + long_ << true;
    QTest::newRow("long text, narrow screen") << 800 << long_ + u' ' + long_ << true;
}

void WindowPartsTest::boxTextStandsOnOneLineOrWrapsAtHalfTheScreen() {
    QFETCH(int, screenWidth);
    QFETCH(QString, message);
    QFETCH(bool, wraps);

    const auto box = MakeBox(message, QStyle::SP_MessageBoxCritical, QRect(0, 0, screenWidth, 900));

    const auto* text = box->findChild<QLabel*>(QStringLiteral("Message"));
    QCOMPARE(text->wordWrap(), wraps);
    if (wraps) {
        QCOMPARE(text->width(), screenWidth / 2);
        QVERIFY(text->heightForWidth(text->width()) >= 2 * text->fontMetrics().lineSpacing());
    } else {
        QVERIFY(text->width() >= text->fontMetrics().horizontalAdvance(message));
    }
    // Wide enough for the whole title in a bold title-bar font, beside the frame's buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    QVERIFY(box->width() >= title.horizontalAdvance(box->windowTitle()) + 3 * title.height());
    QVERIFY(box->width() <= screenWidth);
}

void WindowPartsTest::barDrawsAPositionAboveItsMaximumFull_data() {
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

void WindowPartsTest::barDrawsAPositionAboveItsMaximumFull() {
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

void WindowPartsTest::barKeepsItsPositionWhenItsScaleChanges() {
    ProgressBar bar(nullptr, 45);
    QCOMPARE(bar.minutes(), 0);
    QCOMPARE(bar.value(), 0);

    bar.setMinutes(50);
    bar.setScale(40);
    bar.setScale(100);

    QCOMPARE(bar.minutes(), 50);
    QCOMPARE(bar.value(), 50);
}

void WindowPartsTest::picturesDecodeToBaselineImagesOfTheirSize_data() {
    QTest::addColumn<QString>("resource");
    for (const char* name : {"next", "previous", "save", "copy"}) {
        QTest::newRow(name) << QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(name));
    }
}

void WindowPartsTest::picturesDecodeToBaselineImagesOfTheirSize() {
    QFETCH(QString, resource);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));

    const QImage picture = DecodeJpeg(file.readAll());

    QCOMPARE(picture.size(), QSize(72, 72));
    QVERIFY(IsNear(picture.pixelColor(1, 1), QColor(0, 0, 255))); // The blue ground.
}

void WindowPartsTest::aPictureIsDecodedTheFirstTimeItIsDrawn() {
    QWidget panel;
    PictureButton button(&panel, QRect(0, 0, 72, 73), QStringLiteral(":/pictures/save.jpg"),
                         QStringLiteral("Зберегти данні"));
    QCOMPARE(button.isPictureDecoded(), false);

    const QImage drawn = button.grab().toImage();

    QCOMPARE(button.isPictureDecoded(), true);
    QVERIFY(IsNear(drawn.pixelColor(1, 1), QColor(0, 0, 255)));
}

void WindowPartsTest::bytesThatAreNoJpegGiveANullImage() {
    QVERIFY(DecodeJpeg(QByteArrayView("not a picture")).isNull());
    QFile file(QStringLiteral(":/pictures/next.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(DecodeJpeg(file.readAll().left(300)).isNull());
}

// With no sound server, as in CI: no exception, no wait, and not a line on stderr.
void WindowPartsTest::withNoAudioDeviceASoundIsSilent() {
    QTemporaryFile errors;
    QVERIFY(errors.open());
    const int savedError = ::dup(STDERR_FILENO);
    ::dup2(errors.handle(), STDERR_FILENO);

    const std::unique_ptr<SoundPlayer> player = SystemSoundPlayer({QStringLiteral("/nonexistent")}, [] {});
    player->Play(QStringLiteral("notify.wav"));
    player->Play(QStringLiteral("newemail.wav"));

    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    QCOMPARE(errors.readAll(), QByteArray());
}

void WindowPartsTest::theCaretStopsBlinkingWhenNobodyTypes() {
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

QTEST_MAIN(urokolad::WindowPartsTest)
#include "WindowPartsTest.moc"
