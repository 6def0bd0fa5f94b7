// Playing the program's sounds by bare file name, without waiting.
#pragma once

#include <QStringList>

#include <memory>
#include <string_view>

namespace urokolad {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound and returns at once; never fails and never reports.
    virtual void Play(std::string_view soundName) = 0;
};

// The system's player, one file per platform. It looks a name up in the working directory, then in
// the folders of the program's bundled sounds in turn, and plays a default sound where none has it.
std::unique_ptr<SoundPlayer> SystemSoundPlayer(const QStringList& bundledSoundsFolders);

} // namespace urokolad
