// The libcanberra sound player.
#include "SoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <canberra.h>

namespace urokolad {
namespace {

// Every sound of the program plays under this one id, so that starting one cancels the last.
constexpr uint32_t ProgramSoundId = 1;

QString FindSound(const QString& name, const QString& bundledSoundsFolder) {
    for (const QString& folder : {QDir::currentPath(), bundledSoundsFolder}) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

} // namespace

CanberraSoundPlayer::CanberraSoundPlayer(QString bundledSoundsFolder)
    : bundledSoundsFolder_(std::move(bundledSoundsFolder)) {}

CanberraSoundPlayer::~CanberraSoundPlayer() {
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

void CanberraSoundPlayer::Play(std::string_view soundName) {
    if (context_ == nullptr) {
        // PulseAudio only: the ALSA backend writes its complaints to stderr when there is no device.
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
        } else {
            ca_context_set_driver(context_, "pulse");
        }
    }
    const QString path = FindSound(QString::fromUtf8(soundName.data(), static_cast<qsizetype>(soundName.size())),
                                   bundledSoundsFolder_);
    const bool played = context_ != nullptr && (path.isEmpty() ? PlayBell() : PlayFile(path) || PlayBell());
    if (!played) {
        QApplication::beep();
    }
}

bool CanberraSoundPlayer::PlayFile(const QString& path) {
    ca_context_cancel(context_, ProgramSoundId);
    const QByteArray file = path.toLocal8Bit();
    return ca_context_play(context_, ProgramSoundId, CA_PROP_MEDIA_FILENAME, file.constData(), nullptr) ==
           CA_SUCCESS;
}

bool CanberraSoundPlayer::PlayBell() {
    ca_context_cancel(context_, ProgramSoundId);
    return ca_context_play(context_, ProgramSoundId, CA_PROP_EVENT_ID, "bell", nullptr) == CA_SUCCESS;
}

} // namespace urokolad
