// SPDX-License-Identifier: GPL-3.0-or-later
// Start options: the command line's, which the window's start-up carries out, and a later start's,
// carried out through the one inbox as the menu's commands once an open box has closed.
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
    // A later start's options as the running copy posts them, to the window's inbox.
    void post(const StartOptions& options) {
        if (!inbox_) {
            inbox_ = std::make_unique<StartOptionsInbox>();
            inbox_->deliverTo(Window());
        }
        inbox_->post(options);
    }
    // Started with the command line's options, as the program starts the window.
    void openWith(const WindowRun& run) { window_ = fakes_->OpenWindow(run); }

    std::unique_ptr<StartOptionsInbox> inbox_;

private slots:
    void init() { StartAfresh(); }
    void cleanup() {
        inbox_.reset();
        CloseWindow();
    }

    void startOptionsChooseTheTypeSilentlyWithItsScales_data();
    void startOptionsChooseTheTypeSilentlyWithItsScales();
    void theClockOnOptionRingsUnderTheMissingDataBox();
    void handedOverOptionsRunAsTheirCommandsOnceTheOpenBoxHasClosed();
    void aHandedOverClockOnLeavesARunningClockAlone();
    void aClockOnOptionKeepsTheComputerAwakeAgain();
    void aLaterStartBringsAMinimizedWindowBack();
};

// The command line's type is start-up's, silently, and its scales (the warning's minute with them)
// are the type's own, whether the clock goes on with it or comes on later.
void StartOptionsInboxTest::startOptionsChooseTheTypeSilentlyWithItsScales_data() {
    QTest::addColumn<bool>("clockOnAtStart");
    QTest::newRow("with the clock on") << true;
    QTest::newRow("clock switched on later") << false;
}

void StartOptionsInboxTest::startOptionsChooseTheTypeSilentlyWithItsScales() {
    QFETCH(bool, clockOnAtStart);
    WriteScheduleFile(CompleteFile([](TScheduleTable& table) {
        for (int weekday = FirstWeekday; weekday <= LastWeekday; ++weekday) {
            WriteSlot(table, 2, weekday, EndSlot(1), "8:40"); // Type 2's first lesson lasts 40 minutes.
        }
    }));
    openWith({2, clockOnAtStart});
    if (!clockOnAtStart) {
        post({{}, true});
    }

    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 2"));
    QCOMPARE(RowTexts(1).last(), QStringLiteral("Класна година"));
    QCOMPARE(Bar("ProgressBar2")->scale(), 40);
    QVERIFY(Timer()->isActive());
    QVERIFY(fakes_->Sounds.Played.isEmpty());
    fakes_->Clock.TimeOfDay = TimeOfDay(8, 30);
    Tick();
    QCOMPARE(fakes_->Sounds.Played, QStringList{QStringLiteral("notify.wav")});
    QVERIFY(fakes_->Boxes.Errors.isEmpty());
}

// With the command line's clock and no schedule file yet, the clock is on before the missing-data
// box comes up and ticks under it; the file, once it arrives, rings with the box still open. The
// ticks over the empty editor fail as they do when the user switches the clock on by hand: one
// box, not one a second.
void StartOptionsInboxTest::theClockOnOptionRingsUnderTheMissingDataBox() {
    fakes_->Clock.TimeOfDay = TimeOfDay(8, 34, 58);
    QStringList underTheBox;
    fakes_->Boxes.WhileInformationBoxOpen = [&] {
        Tick();
        Tick();
        WriteScheduleFile(CompleteFile());
        QVERIFY(Window().followScheduleFile({true, CompleteFile().toStdString()}));
        Tick();
        underTheBox = fakes_->Sounds.Played;
    };
    window_ = fakes_->MakeWindow();
    Window().startUp({1, true});

    QCOMPARE(fakes_->Boxes.Information, QStringList{MissingMessage});
    QCOMPARE(underTheBox, QStringList{QStringLiteral("notify.wav")});
    QCOMPARE(fakes_->Boxes.Errors, QStringList{QStringLiteral("'' is not a valid time")});
    QVERIFY(Timer()->isActive());
}

// A later start's options: the bell offset is taken, the type is chosen as from the menu, with its
// sound, and the clock goes on, but not while a box waits for its answer.
void StartOptionsInboxTest::handedOverOptionsRunAsTheirCommandsOnceTheOpenBoxHasClosed() {
    WriteScheduleFile(CompleteFile());
    Open();
    auto box = std::make_unique<QDialog>(&Window());
    box->setWindowModality(Qt::ApplicationModal);
    box->show();

    post({3, true, {}, 15});
    QCoreApplication::processEvents();
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 1"));
    QVERIFY(!Timer()->isActive());

    box.reset();
    QTRY_VERIFY(Timer()->isActive());
    QCOMPARE(Window().windowTitle(), QStringLiteral("Уроколад, 3"));
    QCOMPARE(Window().run().BellOffset, 15);
    QCOMPARE(fakes_->Sounds.Played, QStringList{QStringLiteral("newemail.wav")});
}

void StartOptionsInboxTest::aHandedOverClockOnLeavesARunningClockAlone() {
    WriteScheduleFile(CompleteFile());
    openWith({1, true});

    post({{}, true});
    post({});

    QCOMPARE(fakes_->Sleep.KeepAwakeCalls, 1);
    QVERIFY(fakes_->Sounds.Played.isEmpty());
}

// Switched off from the menu, the clock goes on again at a start option, and with it the computer is
// kept awake again.
void StartOptionsInboxTest::aClockOnOptionKeepsTheComputerAwakeAgain() {
    Open();
    Action("N2")->trigger();
    Action("N3")->trigger();
    QVERIFY(!fakes_->Sleep.Awake);

    post({{}, true});
    QVERIFY(fakes_->Sleep.Awake);
    QCOMPARE(fakes_->Sleep.KeepAwakeCalls, 2);
}

// A later start is a person looking for the clock: a minimized window comes back.
void StartOptionsInboxTest::aLaterStartBringsAMinimizedWindowBack() {
    WriteScheduleFile(CompleteFile());
    Open();
    Window().showMinimized();
    QVERIFY(Window().isMinimized());

    post({});

    QVERIFY(!Window().isMinimized());
    QVERIFY(Window().isVisible());
}

} // namespace urokolad

QTEST_MAIN(urokolad::StartOptionsInboxTest)
#include "StartOptionsInboxTest.moc"
