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

// Plays through libcanberra's PulseAudio backend. A name is looked up in the working directory,
// then in the folders of the program's bundled sounds in turn; where none has it, the desktop's "bell" event
// sound plays, and failing that the system beep. A new sound cuts off the one still playing. With no audio
// device there is silence.
//
// libcanberra and the six libraries it brings are loaded on the first play, not at start-up, which
// they would slow by several milliseconds for a sound that may never come.
class CanberraSoundPlayer : public SoundPlayer {
public:
    explicit CanberraSoundPlayer(QStringList bundledSoundsFolders);
    ~CanberraSoundPlayer() override;

    void Play(std::string_view soundName) override;

private:
    class Context;

    QStringList bundledSoundsFolders_;
    std::unique_ptr<Context> context_; // Made on the first play.
    bool contextTried_ = false;
};

} // namespace urokolad
