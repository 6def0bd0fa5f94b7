// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds on Linux: libcanberra's PulseAudio backend, with the library loaded at run time.
//
// A name is looked up in the working directory, then in the folders of the program's bundled
// sounds in turn; where none has it, the desktop's "bell" event sound plays, and failing that the
// toolkit's beep. A new sound cuts off the one still playing. With no audio device there is silence.
//
// libcanberra and the six libraries it brings are loaded on the first play, not at start-up, which
// they would slow by several milliseconds for a sound that may never come.
#include "system/SoundPlayer.h"
#include "system/SoundSearch.h"

#include <QLibrary>

#include <canberra.h>

namespace urokolad {
namespace {

// Every sound of the program plays under this one id, so that starting one cancels the last.
constexpr uint32_t ProgramSoundId = 1;

// A libcanberra context on the PulseAudio backend, with the library's calls resolved by name.
class CanberraContext {
public:
    // Null when the library or a context cannot be had.
    static std::unique_ptr<CanberraContext> Open() {
        auto context = std::unique_ptr<CanberraContext>(new CanberraContext);
        return context->Load() ? std::move(context) : nullptr;
    }

    ~CanberraContext() {
        if (context_ != nullptr) {
            destroy_(context_);
        }
    }

    bool PlayFile(const QString& path) {
        cancel_(context_, ProgramSoundId);
        const QByteArray file = path.toLocal8Bit();
        return play_(context_, ProgramSoundId, CA_PROP_MEDIA_FILENAME, file.constData(), nullptr) ==
               CA_SUCCESS;
    }

    bool PlayBell() {
        cancel_(context_, ProgramSoundId);
        return play_(context_, ProgramSoundId, CA_PROP_EVENT_ID, "bell", nullptr) == CA_SUCCESS;
    }

private:
    CanberraContext() : library_(QStringLiteral("canberra"), 0) {}

    bool Load() {
        create_ = reinterpret_cast<decltype(&ca_context_create)>(library_.resolve("ca_context_create"));
        setDriver_ =
            reinterpret_cast<decltype(&ca_context_set_driver)>(library_.resolve("ca_context_set_driver"));
        play_ = reinterpret_cast<decltype(&ca_context_play)>(library_.resolve("ca_context_play"));
        cancel_ = reinterpret_cast<decltype(&ca_context_cancel)>(library_.resolve("ca_context_cancel"));
        destroy_ = reinterpret_cast<decltype(&ca_context_destroy)>(library_.resolve("ca_context_destroy"));
        if (!create_ || !setDriver_ || !play_ || !cancel_ || !destroy_ || create_(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        // PulseAudio only: the ALSA backend writes its complaints to stderr when there is no device.
        setDriver_(context_, "pulse");
        return true;
    }

    QLibrary library_;
    ca_context* context_ = nullptr;
    decltype(&ca_context_create) create_ = nullptr;
    decltype(&ca_context_set_driver) setDriver_ = nullptr;
    decltype(&ca_context_play) play_ = nullptr;
    decltype(&ca_context_cancel) cancel_ = nullptr;
    decltype(&ca_context_destroy) destroy_ = nullptr;
};

class CanberraSoundPlayer : public SoundPlayer {
public:
    CanberraSoundPlayer(QStringList bundledSoundsFolders, std::function<void()> beep)
        : bundledSoundsFolders_(std::move(bundledSoundsFolders)), beep_(std::move(beep)) {}

    void Play(const QString& soundName) override {
        if (!contextTried_) {
            contextTried_ = true;
            context_ = CanberraContext::Open();
        }
        const QString path = FindSound(soundName, bundledSoundsFolders_);
        const bool played =
            context_ && ((!path.isEmpty() && context_->PlayFile(path)) || context_->PlayBell());
        if (!played) {
            beep_();
        }
    }

private:
    QStringList bundledSoundsFolders_;
    std::function<void()> beep_;
    std::unique_ptr<CanberraContext> context_; // Made on the first play.
    bool contextTried_ = false;
};

} // namespace

std::unique_ptr<SoundPlayer> SystemSoundPlayer(const QStringList& bundledSoundsFolders,
                                               std::function<void()> beep) {
    return std::make_unique<CanberraSoundPlayer>(bundledSoundsFolders, std::move(beep));
}

} // namespace urokolad
