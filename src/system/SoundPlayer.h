// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the program's sounds by bare file name, without waiting.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace urokolad {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound and returns at once; never fails and never reports.
    virtual void Play(const QString& soundName) = 0;
};

// The system's player, one file per platform. It looks a name up in the working directory, then in
// the folders of the program's bundled sounds in turn, and plays a default sound where none has it.
// Where the system can play nothing at all, it rings the toolkit's beep, which the window hands in.
std::unique_ptr<SoundPlayer> SystemSoundPlayer(const QStringList& bundledSoundsFolders,
                                               std::function<void()> beep);

} // namespace urokolad
