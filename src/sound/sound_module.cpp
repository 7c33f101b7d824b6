// The sound module: looping sounds with Qt Multimedia's sound effect.
#include <QAudioDevice>
#include <QByteArray>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

#include "sound/sound_api.h"

namespace {

// The effect needs a file or URL, so the bytes are written once to a
// temporary file that lives as long as the sound.
struct Sound {
    QTemporaryFile file{QDir::temp().filePath(QStringLiteral("veltrane-sound-XXXXXX.wav"))};
    QSoundEffect effect;
};

void* open_sound(const char* wav_bytes, long long size) {
    if (!wav_bytes || size <= 0) return nullptr;
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    auto sound = std::make_unique<Sound>();
    const QByteArray bytes = QByteArray::fromRawData(wav_bytes, static_cast<qsizetype>(size));
    if (!sound->file.open() || sound->file.write(bytes) != bytes.size() || !sound->file.flush()) return nullptr;
    sound->file.close();
    sound->effect.setSource(QUrl::fromLocalFile(sound->file.fileName()));
    sound->effect.setLoopCount(QSoundEffect::Infinite);
    return sound.release();
}

void play_sound(void* sound) { static_cast<Sound*>(sound)->effect.play(); }
void stop_sound(void* sound) { static_cast<Sound*>(sound)->effect.stop(); }
void close_sound(void* sound) { delete static_cast<Sound*>(sound); }

constexpr VeltraneSoundApi API = {VELTRANE_SOUND_API_VERSION, open_sound, play_sound, stop_sound, close_sound};

}  // namespace

extern "C" Q_DECL_EXPORT const VeltraneSoundApi* veltrane_sound_api() { return &API; }
