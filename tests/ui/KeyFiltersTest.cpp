// SPDX-License-Identifier: GPL-3.0-or-later
// The time fields' key filters: the two rules on a typed character's Windows-1251 code, and what
// the day editor's fields show when the user types into them.
#include "ui/KeyFilters.h"

#include "fixtures/WindowFixture.h"

#include <QLineEdit>
#include <QTest>

namespace urokolad {

using testing::TypeCharacters;

class KeyFiltersTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private slots:
    void init() { StartAfresh(); }
    void cleanup() { CloseWindow(); }

    void keyRules_data();
    void keyRules();
    void keyFiltersPassRewriteOrDropCharacters_data();
    void keyFiltersPassRewriteOrDropCharacters();
    void backspaceDeletesInATimeField();
};

void KeyFiltersTest::keyRules_data() {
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

void KeyFiltersTest::keyRules() {
    QFETCH(int, key);
    QFETCH(int, firstStart);
    QFETCH(int, otherTime);
    QCOMPARE(int(FirstStartKeyRule(static_cast<unsigned char>(key))), firstStart);
    QCOMPARE(int(TimeKeyRule(static_cast<unsigned char>(key))), otherTime);
}

void KeyFiltersTest::keyFiltersPassRewriteOrDropCharacters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("first start drops a full stop") << "edt1"
                                                   << "8.30"
                                                   << "830";
    QTest::newRow("first start drops a comma") << "edt1"
                                               << "8,30"
                                               << "830";
    QTest::newRow("first start takes colons") << "edt1"
                                              << "8::3"
                                              << "8::3";
    QTest::newRow("end turns a full stop into a colon") << "edt2"
                                                        << "8.30"
                                                        << "8:30";
    QTest::newRow("end turns a comma into a colon") << "edt2"
                                                    << "8,30"
                                                    << "8:30";
    QTest::newRow("digits without a shape") << "edt17"
                                            << "1234"
                                            << "1234";
    QTest::newRow("semicolon and slash dropped") << "edt10"
                                                 << "1;/2"
                                                 << "12";
    QTest::newRow("letters, blank and dash dropped") << "edt19"
                                                     << "9a m-5"
                                                     << "95";
    QTest::newRow("Cyrillic letters dropped") << "edt5"
                                              << "7год"
                                              << "7";
    QTest::newRow("characters outside Windows-1251 dropped") << "edt6"
                                                             << "7日"
                                                             << "7";
    QTest::newRow("name field takes every character") << "edt11"
                                                      << "Фізика 7-А, каб. 12"
                                                      << "Фізика 7-А, каб. 12";
    QTest::newRow("name field shows what will be saved") << "edt21"
                                                         << "Музика ♪"
                                                         << "Музика ?";
    QTest::newRow("name field after a character outside the BMP") << "edt20"
                                                                  << "Спів 🎵 хор"
                                                                  << "Спів ? хор";
}

void KeyFiltersTest::keyFiltersPassRewriteOrDropCharacters() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Open();

    TypeCharacters(Find(field), typed);

    QCOMPARE(Text(field.toLatin1().constData()), shown);
}

void KeyFiltersTest::backspaceDeletesInATimeField() {
    Open();
    auto* field = Find<QLineEdit>("edt2");
    QTest::keyClicks(field, QStringLiteral("8:455"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QStringLiteral("8:45"));
}

} // namespace urokolad

QTEST_MAIN(urokolad::KeyFiltersTest)
#include "KeyFiltersTest.moc"
