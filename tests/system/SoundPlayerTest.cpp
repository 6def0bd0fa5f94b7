// SPDX-License-Identifier: GPL-3.0-or-later
// Where a sound is found, a school's own before the bundled ones, and the sounds on a computer with
// no audio device: silent, and quiet on stderr too.
#include "system/SoundPlayer.h"

#include "system/SoundSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace urokolad {

class SoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void aSoundIsFoundInTheWorkingFolderThenInTheBundledFoldersInTurn_data();
    void aSoundIsFoundInTheWorkingFolderThenInTheBundledFoldersInTurn();
    void withNoAudioDeviceASoundIsSilent();
};

// The folders that hold a file of the sound's name, each as "work" (the working folder), "first"
// and "second" (the bundled folders in their order); a folder of the name does not count.
void SoundPlayerTest::aSoundIsFoundInTheWorkingFolderThenInTheBundledFoldersInTurn_data() {
    QTest::addColumn<QStringList>("holdingAFile");
    QTest::addColumn<QStringList>("holdingAFolder");
    QTest::addColumn<QString>("found");
    QTest::newRow("a school's own sound before the bundled ones")
        << QStringList{"work", "first", "second"} << QStringList{} << "work";
    QTest::newRow("the first bundled folder before the second")
        << QStringList{"first", "second"} << QStringList{} << "first";
    QTest::newRow("the second bundled folder") << QStringList{"second"} << QStringList{} << "second";
    QTest::newRow("a folder of the name is passed over")
        << QStringList{"second"} << QStringList{"work", "first"} << "second";
    QTest::newRow("nowhere") << QStringList{} << QStringList{"work"} << "";
}

void SoundPlayerTest::aSoundIsFoundInTheWorkingFolderThenInTheBundledFoldersInTurn() {
    QFETCH(QStringList, holdingAFile);
    QFETCH(QStringList, holdingAFolder);
    QFETCH(QString, found);
    const QString sound = QStringLiteral("notify.wav");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir folders(root.path());
    for (const char* folder : {"work", "first", "second"}) {
        QVERIFY(folders.mkdir(QString::fromLatin1(folder)));
    }
    for (const QString& folder : holdingAFile) {
        QFile file(folders.filePath(folder + "/" + sound));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    for (const QString& folder : holdingAFolder) {
        QVERIFY(folders.mkdir(folder + "/" + sound));
    }
    const QString savedCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folders.filePath("work")));

    const QString path = FindSound(sound, {folders.filePath("first"), folders.filePath("second")});

    QVERIFY(QDir::setCurrent(savedCurrent));
    QCOMPARE(path, found.isEmpty() ? QString() : folders.filePath(found + "/" + sound));
}

// With no sound server, as in CI: no exception, no wait, and not a line on stderr.
void SoundPlayerTest::withNoAudioDeviceASoundIsSilent() {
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

} // namespace urokolad

QTEST_GUILESS_MAIN(urokolad::SoundPlayerTest)
#include "SoundPlayerTest.moc"
