// SPDX-License-Identifier: GPL-3.0-or-later
// The restart's command line: whatever a folder's name holds, Windows' own reading of the line,
// which Qt's is, gives back each argument whole.
#include "system/windows/QuotedArguments.h"

#include <QTest>

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

namespace urokolad {

class QuotedArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void eachArgumentIsReadBackWhole_data();
    void eachArgumentIsReadBackWhole();
};

void QuotedArgumentsTest::eachArgumentIsReadBackWhole_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("a folder with a space and Cyrillic") << QStringList{
        "--schedule-type", "2", "--clock-on", "--folder", "C:\\Users\\Public\\Documents\\Уроколад школи"};
    QTest::newRow("a drive's top, its backslash before the closing quote") << QStringList{"--folder", "D:\\"};
    QTest::newRow("a share") << QStringList{"--folder", "\\\\server\\share\\Розклад"};
    QTest::newRow("quotes and backslashes before them")
        << QStringList{"say \"hi\"", "a\\\"b", "c\\\\\"", "end\\\\"};
    QTest::newRow("an empty argument") << QStringList{"", "--clock-on"};
}

void QuotedArgumentsTest::eachArgumentIsReadBackWhole() {
    QFETCH(QStringList, arguments);
    // The system puts the program's path first.
    const std::wstring line = L"\"C:\\Program Files\\Urokolad\\urokolad.exe\" " + QuotedArguments(arguments);

    int count = 0;
    wchar_t** read = ::CommandLineToArgvW(line.c_str(), &count);
    QVERIFY(read != nullptr);
    QStringList readBack;
    for (int index = 1; index < count; ++index) {
        readBack << QString::fromWCharArray(read[index]);
    }
    ::LocalFree(read);

    QCOMPARE(readBack, arguments);
}

} // namespace urokolad

QTEST_APPLESS_MAIN(urokolad::QuotedArgumentsTest)
#include "QuotedArgumentsTest.moc"
