// SPDX-License-Identifier: GPL-3.0-or-later
// The program's boxes as the user sees them, and the full stop that a failure's message gets.
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace urokolad {

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void informationBoxIsPlainAndCentred();
    void errorBoxShowsTheStopIconAndAFullStop();
    void questionBoxSaysYesOnlyForYes_data();
    void questionBoxSaysYesOnlyForYes();
    void boxTextStandsOnOneLineOrWrapsAtHalfTheScreen_data();
    void boxTextStandsOnOneLineOrWrapsAtHalfTheScreen();
};

void MessageBoxesTest::fullStopRule_data() {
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

void MessageBoxesTest::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(WithFullStop(message), shown);
}

// Reads the box that is open, then answers it: presses the given key, or clicks the button of that
// text, or closes the box as its title bar's button does.
struct OpenBox {
    QString Title;
    QString Message;
    bool HasIcon = false;
    QStringList Buttons;
    QPoint Centre;
    int WrapWidth = 0;
};

struct Answer {
    int Key = 0;
    QString Button;
    bool CloseButton = false;
};

OpenBox ReadAndAnswer(const Answer& answer) {
    OpenBox box;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        return box;
    }
    box.Title = dialog->windowTitle();
    const auto* message = dialog->findChild<QLabel*>(QStringLiteral("Message"));
    box.Message = message->text();
    box.WrapWidth = message->maximumWidth();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        box.HasIcon = box.HasIcon || !label->pixmap(Qt::ReturnByValue).isNull();
    }
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        box.Buttons << button->text() + (button->isDefault() ? QStringLiteral(" (default)") : QString());
    }
    box.Centre = dialog->frameGeometry().center();
    if (answer.CloseButton) {
        dialog->close();
    } else if (!answer.Button.isEmpty()) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == answer.Button) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    } else {
        QTest::keyClick(dialog, static_cast<Qt::Key>(answer.Key));
    }
    return box;
}

OpenBox ReadAndClose(int key) { return ReadAndAnswer({key, {}, false}); }

void MessageBoxesTest::informationBoxIsPlainAndCentred() {
    DialogMessageBoxes boxes;
    OpenBox seen;
    QTimer::singleShot(100, [&] { seen = ReadAndClose(Qt::Key_Escape); });

    boxes.ShowInformation(QStringLiteral("Данні збережено у файл data.txt"));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(seen.Title, QStringLiteral("Програма розкладу дзвоників"));
    QCOMPARE(seen.Message, QStringLiteral("Данні збережено у файл data.txt"));
    QCOMPARE(seen.HasIcon, false);
    QCOMPARE(seen.Buttons, QStringList{QStringLiteral("OK (default)")});
    QVERIFY((seen.Centre - screen.center()).manhattanLength() <= 2);
    QCOMPARE(seen.WrapWidth, screen.width() / 2);
}

void MessageBoxesTest::errorBoxShowsTheStopIconAndAFullStop() {
    DialogMessageBoxes boxes;
    OpenBox seen;
    QTimer::singleShot(100, [&] { seen = ReadAndClose(Qt::Key_Return); });

    boxes.ShowError(QStringLiteral("'7:60' is not a valid time"));

    QCOMPARE(seen.Title, QStringLiteral("Програма розкладу дзвоників"));
    QCOMPARE(seen.Message, QStringLiteral("'7:60' is not a valid time."));
    QCOMPARE(seen.HasIcon, true);
    QCOMPARE(seen.Buttons, QStringList{QStringLiteral("OK (default)")});
}

void MessageBoxesTest::questionBoxSaysYesOnlyForYes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Так") << 0 << QStringLiteral("Так") << false << true;
    QTest::newRow("Ні") << 0 << QStringLiteral("Ні") << false << false;
    QTest::newRow("Enter presses Ні") << int(Qt::Key_Return) << QString() << false << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << false << false;
    QTest::newRow("close button") << 0 << QString() << true << false;
}

void MessageBoxesTest::questionBoxSaysYesOnlyForYes() {
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(bool, closeButton);
    QFETCH(bool, yes);
    DialogMessageBoxes boxes;
    OpenBox seen;
    QTimer::singleShot(100, [&] { seen = ReadAndAnswer({key, button, closeButton}); });

    const QString question = QStringLiteral("Записати ваш розклад замість нього?");
    QCOMPARE(boxes.Ask(question), yes);

    QCOMPARE(seen.Title, QStringLiteral("Програма розкладу дзвоників"));
    QCOMPARE(seen.Message, question);
    QCOMPARE(seen.HasIcon, true);
    QCOMPARE(seen.Buttons, (QStringList{QStringLiteral("Так"), QStringLiteral("Ні (default)")}));
}

void MessageBoxesTest::boxTextStandsOnOneLineOrWrapsAtHalfTheScreen_data() {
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

void MessageBoxesTest::boxTextStandsOnOneLineOrWrapsAtHalfTheScreen() {
    QFETCH(int, screenWidth);
    QFETCH(QString, message);
    QFETCH(bool, wraps);

    const auto box = MakeBox(message, BoxKind::Error, QRect(0, 0, screenWidth, 900));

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

} // namespace urokolad

QTEST_MAIN(urokolad::MessageBoxesTest)
#include "MessageBoxesTest.moc"
