// SPDX-License-Identifier: GPL-3.0-or-later
// Start options carried out on the window through the one inbox: the command line's, which
// switch the type silently, and a later start's, which switch it as the menu does and wait for an
// open box to close.
#include "app/StartOptionsInbox.h"

#include "fixtures/WindowFixture.h"

#include <QDialog>
#include <QTest>

#include <memory>

namespace urokolad {

using testing::CompleteFile;
using testing::MissingMessage;

class StartOptionsInboxTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private:
    // Start options as the program's start posts them, to the window's inbox.
    void Post(const StartOptions& options, StartOptionsFrom from) {
        if (!inbox_) {
            inbox_ = std::make_unique<StartOptionsInbox>();
            inbox_->deliverTo(Window());
        }
        inbox_->post(options, from);
    }

    std::unique_ptr<StartOptionsInbox> inbox_;

private slots:
    void init() { StartAfresh(); }
    void cleanup() {
        inbox_.reset();
        CloseWindow();
    }

    void startOptionsChooseTheTypeSilentlyThenSwitchTheClockOn();
    void theClockOnOptionAfterAMissingFileReportsItsFailingTickOnce();
    void handedOverOptionsRunAsTheirCommandsOnceTheOpenBoxHasClosed();
    void aHandedOverClockOnLeavesARunningClockAlone();
    void aClockOnOptionKeepsTheComputerAwakeAgain();
};

void StartOptionsInboxTest::startOptionsChooseTheTypeSilentlyThenSwitchTheClockOn() {
    WriteScheduleFile(CompleteFile());
    Open();

    Post({2, true}, StartOptionsFrom::CommandLine);

    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 2"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Класна година"));
    QVERIFY(Timer()->isActive());
    QVERIFY(fakes_->sounds.played.isEmpty());
    QVERIFY(fakes_->boxes.errors.isEmpty());
}

// Switched on by the command line over an empty editor, the clock fails at its ticks as it does
// when the user switches it on by hand: one box, not one a second.
void StartOptionsInboxTest::theClockOnOptionAfterAMissingFileReportsItsFailingTickOnce() {
    Open();
    QCOMPARE(fakes_->boxes.information, QStringList{MissingMessage});

    Post({{}, true}, StartOptionsFrom::CommandLine);
    Tick();
    Tick();

    QVERIFY(Timer()->isActive());
    QCOMPARE(fakes_->boxes.errors, QStringList{QStringLiteral("'' is not a valid time")});
}

// A later start's options: the type is chosen as from the menu, with its sound, and the clock goes
// on, but not while a box waits for its answer.
void StartOptionsInboxTest::handedOverOptionsRunAsTheirCommandsOnceTheOpenBoxHasClosed() {
    WriteScheduleFile(CompleteFile());
    Open();
    auto box = std::make_unique<QDialog>(&Window());
    box->setWindowModality(Qt::ApplicationModal);
    box->show();

    Post({3, true}, StartOptionsFrom::LaterStart);
    QCoreApplication::processEvents();
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QVERIFY(!Timer()->isActive());

    box.reset();
    QTRY_VERIFY(Timer()->isActive());
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 3"));
    QCOMPARE(fakes_->sounds.played, QStringList{QStringLiteral("newemail.wav")});
}

void StartOptionsInboxTest::aHandedOverClockOnLeavesARunningClockAlone() {
    WriteScheduleFile(CompleteFile());
    Open();
    Post({{}, true}, StartOptionsFrom::CommandLine);

    Post({{}, true}, StartOptionsFrom::LaterStart);
    Post({}, StartOptionsFrom::LaterStart);

    QCOMPARE(fakes_->sleep.keepAwakeCalls, 1);
    QVERIFY(fakes_->sounds.played.isEmpty());
}

// Switched off from the menu, the clock goes on again at a start option, and with it the computer is
// kept awake again.
void StartOptionsInboxTest::aClockOnOptionKeepsTheComputerAwakeAgain() {
    Open();
    Action("N2")->trigger();
    Action("N3")->trigger();
    QVERIFY(!fakes_->sleep.awake);

    Post({{}, true}, StartOptionsFrom::CommandLine);
    QVERIFY(fakes_->sleep.awake);
    QCOMPARE(fakes_->sleep.keepAwakeCalls, 2);
}

} // namespace urokolad

QTEST_MAIN(urokolad::StartOptionsInboxTest)
#include "StartOptionsInboxTest.moc"
