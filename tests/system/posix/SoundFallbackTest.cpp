// SPDX-License-Identifier: GPL-3.0-or-later
// The last of the Linux player's ways to sound: where the sound server cannot be reached, neither the
// sound's file nor the desktop's bell can play, and each sound rings the toolkit's beep once, with
// nothing on stderr.
#include "system/SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace urokolad {

class SoundFallbackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void withNoSoundServerEachSoundRingsTheBeepOnce();
};

// A server address where none listens, whatever the machine runs.
void SoundFallbackTest::initTestCase() {
    QVERIFY(::setenv("PULSE_SERVER", "unix:/nonexistent/urokolad-test-pulse", 1) == 0);
}

void SoundFallbackTest::withNoSoundServerEachSoundRingsTheBeepOnce() {
    QTemporaryDir bundled;
    QVERIFY(bundled.isValid());
    QFile bundledSound(QDir(bundled.path()).filePath("notify.wav"));
    QVERIFY(bundledSound.open(QIODevice::WriteOnly));
    QTemporaryFile errors;
    QVERIFY(errors.open());
    const int savedError = ::dup(STDERR_FILENO);
    ::dup2(errors.handle(), STDERR_FILENO);

    int beeps = 0;
    const std::unique_ptr<SoundPlayer> player = SystemSoundPlayer({bundled.path()}, [&beeps] { ++beeps; });
    player->Play(QStringLiteral("notify.wav"));
    const int beepsForAFoundSound = beeps;
    player->Play(QStringLiteral("missing.wav"));

    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    QCOMPARE(beepsForAFoundSound, 1);
    QCOMPARE(beeps, 2);
    QCOMPARE(errors.readAll(), QByteArray());
}

} // namespace urokolad

QTEST_GUILESS_MAIN(urokolad::SoundFallbackTest)
#include "SoundFallbackTest.moc"
