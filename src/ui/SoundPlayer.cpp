// The libcanberra sound player, with the library loaded at run time.
#include "SoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <canberra.h>

namespace urokolad {
namespace {

// Every sound of the program plays under this one id, so that starting one cancels the last.
constexpr uint32_t ProgramSoundId = 1;

QString FindSound(const QString& name, const QStringList& bundledSoundsFolders) {
    for (const QString& folder : QStringList{QDir::currentPath()} + bundledSoundsFolders) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

} // namespace

// A libcanberra context on the PulseAudio backend, with the library's calls resolved by name.
class CanberraSoundPlayer::Context {
public:
    // Null when the library or a context cannot be had.
    static std::unique_ptr<Context> Open() {
        auto context = std::unique_ptr<Context>(new Context);
        return context->Load() ? std::move(context) : nullptr;
    }

    ~Context() {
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
    Context() : library_(QStringLiteral("canberra"), 0) {}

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

CanberraSoundPlayer::CanberraSoundPlayer(QStringList bundledSoundsFolders)
    : bundledSoundsFolders_(std::move(bundledSoundsFolders)) {}

CanberraSoundPlayer::~CanberraSoundPlayer() = default;

void CanberraSoundPlayer::Play(std::string_view soundName) {
    if (!contextTried_) {
        contextTried_ = true;
        context_ = Context::Open();
    }
    const QString path = FindSound(
        QString::fromUtf8(soundName.data(), static_cast<qsizetype>(soundName.size())), bundledSoundsFolders_);
    const bool played = context_ && ((!path.isEmpty() && context_->PlayFile(path)) || context_->PlayBell());
    if (!played) {
        QApplication::beep();
    }
}

} // namespace urokolad
