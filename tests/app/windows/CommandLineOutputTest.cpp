// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's answer on Windows, where a windowed program has no console: a box under the
// program's title with the answer's text, the information icon for the help and the version and the
// stop icon for a wrong command line, shown until it is closed.
#include "app/CommandLine.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <variant>

namespace urokolad {

class CommandLineOutputTest : public QObject {
    Q_OBJECT

private slots:
    void theAnswerComesInABoxOfItsKind_data();
    void theAnswerComesInABoxOfItsKind();
};

void CommandLineOutputTest::theAnswerComesInABoxOfItsKind_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("the version") << QStringList{"urokolad", "--version"} << QMessageBox::Information;
    QTest::newRow("the help") << QStringList{"urokolad", "--help"} << QMessageBox::Information;
    QTest::newRow("a wrong option") << QStringList{"urokolad", "--clok-on"} << QMessageBox::Critical;
}

void CommandLineOutputTest::theAnswerComesInABoxOfItsKind() {
    QFETCH(QStringList, arguments);
    QFETCH(QMessageBox::Icon, icon);
    const auto answer = std::get<CommandLineAnswer>(ParseCommandLine(arguments));
    QString title;
    QString text;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    bool closed = false;
    // The box waits for its answer in a loop of its own, which runs this.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        box->accept();
        closed = true;
    });

    ShowCommandLineAnswer(answer);

    QVERIFY(closed);
    QCOMPARE(title, ApplicationTitle);
    QCOMPARE(text, answer.Text.trimmed());
    QCOMPARE(shownIcon, icon);
}

} // namespace urokolad

QTEST_MAIN(urokolad::CommandLineOutputTest)
#include "CommandLineOutputTest.moc"
