// What the sound module offers the program: looping sounds made of WAV bytes.
// Plain functions of C linkage, so that the program finds them by name in a
// module it loads on the first sound.
#pragma once

extern "C" {

struct VeltraneSoundApi {
    // VELTRANE_SOUND_API_VERSION of the module's build; a module of another
    // version is not used.
    int version;
    // A sound of these bytes that loops once played; null without an audio
    // output or when the bytes could not be handed to the audio system.
    void* (*open)(const char* wav_bytes, long long size);
    // A sound that is still loading starts when it has loaded.
    void (*play)(void* sound);
    void (*stop)(void* sound);
    void (*close)(void* sound);
};

// The module's one entry point.
const VeltraneSoundApi* veltrane_sound_api();
}

#define VELTRANE_SOUND_API_VERSION 1
#define VELTRANE_SOUND_API_ENTRY "veltrane_sound_api"
