// The sound of the electric bell, made by Veltrane itself: the clapper
// striking a steel gong twenty times a second, as a one-second loop of PCM
// WAV bytes (2 channels, 44100 Hz, 16 bit) that joins seamlessly end to start.
#pragma once

#include <QByteArray>

namespace vt {

// The bytes of the loop, made on first use.
const QByteArray& bell_sound_wav();

}  // namespace vt
