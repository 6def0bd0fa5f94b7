// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds on Windows: PlaySoundW, asynchronous, from a file.
//
// A name is looked up in the working directory, then beside the program. Where neither has it,
// PlaySoundW is still given the bare name: it then plays the system's default sound, as it does for
// any file it cannot play, so the toolkit's beep is never needed. A new sound cuts off the one still
// playing.
#include "system/SoundPlayer.h"
#include "system/SoundSearch.h"

#include <QDir>

// windows.h first: mmsystem.h builds on its types, and include sorting would put it after.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace urokolad {
namespace {

class PlaySoundPlayer : public SoundPlayer {
public:
    explicit PlaySoundPlayer(QStringList bundledSoundsFolders)
        : bundledSoundsFolders_(std::move(bundledSoundsFolders)) {}

    void Play(const QString& soundName) override {
        const QString path = FindSound(soundName, bundledSoundsFolders_);
        const std::wstring file = QDir::toNativeSeparators(path.isEmpty() ? soundName : path).toStdWString();
        ::PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC);
    }

private:
    QStringList bundledSoundsFolders_;
};

} // namespace

std::unique_ptr<SoundPlayer> SystemSoundPlayer(const QStringList& bundledSoundsFolders,
                                               std::function<void()> /*beep*/) {
    return std::make_unique<PlaySoundPlayer>(bundledSoundsFolders);
}

} // namespace urokolad
