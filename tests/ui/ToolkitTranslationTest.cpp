// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the window, such as a field's context menu, in Ukrainian as the program loads
// them.
#include "app/Program.h"
#include "fixtures/WindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace urokolad {

class ToolkitTranslationTest : public QObject, private testing::WindowFixture {
    Q_OBJECT

private slots:
    void init() { StartAfresh(); }
    void cleanup() { CloseWindow(); }

    void theToolkitSpeaksUkrainian();
};

void ToolkitTranslationTest::theToolkitSpeaksUkrainian() {
    QTranslator translator;
    QVERIFY2(LoadToolkitTranslation(translator), "Qt's Ukrainian translation is not installed");
    QCoreApplication::installTranslator(&translator);
    Open();
    auto* field = Find<QLineEdit>("edt11");

    std::unique_ptr<QMenu> contextMenu(field->createStandardContextMenu());
    QStringList items;
    for (const QAction* item : contextMenu->actions()) {
        if (!item->isSeparator()) {
            items << item->text().section(u'\t', 0, 0);
        }
    }
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(items.size(), 7);
    QVERIFY2(!items.contains(QStringLiteral("&Undo")) && !items.contains(QStringLiteral("Select All")),
             qPrintable(items.join(u',')));
    QVERIFY2(items.join(QString()).contains(QStringLiteral("Вставити")), qPrintable(items.join(u',')));
}

} // namespace urokolad

QTEST_MAIN(urokolad::ToolkitTranslationTest)
#include "ToolkitTranslationTest.moc"
