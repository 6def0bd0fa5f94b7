// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds on a computer with no audio device: silent, and quiet on stderr too.
#include "system/SoundPlayer.h"

#include <QTemporaryFile>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace urokolad {

class SoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void withNoAudioDeviceASoundIsSilent();
};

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
