// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons' keys: each runs its button's command once, from whichever field has the
// focus, and types nothing into it; behind an open box, none runs.
#include "fixtures/WindowFixture.h"
#include "ui/MainWindow.h"

#include <QMessageBox>
#include <QTest>

namespace urokolad {

using testing::CompleteFile;

namespace {

const QString Saved = QStringLiteral("Данні збережено у файл data.txt");
const QString Copied = QStringLiteral("Розклад дзвінків скопійовано по поточному дню");

struct CommandKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

const CommandKey SaveKey{Qt::Key_S, Qt::ControlModifier};
const CommandKey PreviousDayKey{Qt::Key_PageUp, Qt::ControlModifier};
const CommandKey NextDayKey{Qt::Key_PageDown, Qt::ControlModifier};
const CommandKey CopyTimesKey{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier};

} // namespace

class CommandKeysTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private slots:
    // A Tuesday, so that a step either way shows.
    void init() {
        StartAfresh();
        fakes_->Clock.Date = testing::DateOnWeekday(3);
        WriteScheduleFile(CompleteFile());
        Open();
        Window().show();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
    }
    void cleanup() { CloseWindow(); }

    void aKeyRunsItsCommandOnceFromAnyField_data();
    void aKeyRunsItsCommandOnceFromAnyField();
    void noKeyRunsBehindAnOpenBox();
    void theButtonsNameTheirKeys();
};

void CommandKeysTest::aKeyRunsItsCommandOnceFromAnyField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("stepBack"); // The button back to Tuesday, after a step.

    const struct {
        const char* Name;
        CommandKey Key;
        QString Day;
        QStringList Boxes;
        QString StepBack;
    } commands[] = {{"save", SaveKey, QStringLiteral("Вівторок"), {Saved}, {}},
                    {"previous day", PreviousDayKey, QStringLiteral("Понеділок"), {}, QStringLiteral("img1")},
                    {"next day", NextDayKey, QStringLiteral("Серерда"), {}, QStringLiteral("img2")},
                    {"copy times", CopyTimesKey, QStringLiteral("Вівторок"), {Copied}, {}}};
    const struct {
        const char* Kind;
        const char* Field;
    } fields[] = {{"start", "edt1"}, {"end", "edt2"}, {"name", "edt11"}};
    for (const auto& command : commands) {
        for (const auto& field : fields) {
            QTest::addRow("%s in a %s field", command.Name, field.Kind)
                << field.Field << static_cast<int>(command.Key.Key) << command.Key.Modifiers << command.Day
                << command.Boxes << command.StepBack;
        }
    }
}

void CommandKeysTest::aKeyRunsItsCommandOnceFromAnyField() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, day);
    QFETCH(QStringList, boxes);
    QFETCH(QString, stepBack);
    auto* focused = Find<QLineEdit>(field);
    focused->setFocus();
    focused->setText(QStringLiteral("9:05"));

    QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);

    QCOMPARE(LabelNamed("lblDen")->text(), day);
    QCOMPARE(fakes_->Boxes.Information, boxes);
    QCOMPARE(ReadScheduleFile() != CompleteFile(), boxes == QStringList{Saved});
    if (!stepBack.isEmpty()) {
        Click(Find<PictureButton>(stepBack));
    }
    QCOMPARE(focused->text(), QStringLiteral("9:05")); // Kept through a step, with nothing typed.
}

// The box is the user's to answer first: the window behind it takes no key.
void CommandKeysTest::noKeyRunsBehindAnOpenBox() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Уроколад"), Saved, QMessageBox::Ok, &Window());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));

    for (const CommandKey& command : {SaveKey, PreviousDayKey, NextDayKey, CopyTimesKey}) {
        QTest::keyClick(&box, command.Key, command.Modifiers);
    }

    QCOMPARE(LabelNamed("lblDen")->text(), QStringLiteral("Вівторок"));
    QCOMPARE(fakes_->Boxes.Information, QStringList());
    QCOMPARE(ReadScheduleFile(), CompleteFile());
}

void CommandKeysTest::theButtonsNameTheirKeys() {
    QCOMPARE(Find("img2")->toolTip(), QStringLiteral("На початок тижня (Ctrl+PgUp)"));
    QCOMPARE(Find("img1")->toolTip(), QStringLiteral("На кінець тижня (Ctrl+PgDown)"));
    QCOMPARE(Find("img3")->toolTip(), QStringLiteral("Зберегти данні (Ctrl+S)"));
    QCOMPARE(Find("img4")->toolTip(), QStringLiteral("Скопіювати час (Ctrl+Shift+C)"));
}

} // namespace urokolad

QTEST_MAIN(urokolad::CommandKeysTest)
#include "CommandKeysTest.moc"
