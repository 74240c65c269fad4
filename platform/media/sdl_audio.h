#pragma once
// The SDL2 audio calls the player makes, reached through a module of their
// own (libsonari_sdl.so) loaded when an output or recording device is first
// opened: SDL2 brings some thirty libraries (sound servers, codecs of the
// sound server's own, Wayland) that a player that has not played anything
// yet need not load. Devices are 44100 Hz, stereo, signed 16-bit.

#include <cstdint>
#include <string>

#include "platform/module_loader.h"

namespace sonari {

struct SdlAudio {
    // Runs on SDL's audio thread: fill or take `len` bytes. No lock, no
    // allocation, no Qt.
    using Callback = void (*)(void* user, std::uint8_t* stream, int len);

    // Opens the default playback (`capture` false) or recording device,
    // paused, with buffers of about `frames` frames. Returns its id and sets
    // `gotFrames` to the buffer it got, or returns 0 and sets `why`.
    std::uint32_t (*open)(bool capture, int frames, Callback callback, void* user, int* gotFrames,
                          std::string* why);
    // Returns once the callback is out.
    void (*close)(std::uint32_t device);
    // Pausing returns once the callback is out.
    void (*pause)(std::uint32_t device, bool paused);
    // While locked the callback does not run.
    void (*lock)(std::uint32_t device);
    void (*unlock)(std::uint32_t device);
    // False once the device was lost (the sound server went away).
    bool (*alive)(std::uint32_t device);
};

// The calls, loading the module the first time; null with `why` set when it
// cannot be loaded. Thread-safe.
const SdlAudio* LoadSdlAudio(std::string& why);

// The module's one entry point.
#define SONARI_SDL_ENTRY sonari_sdl_audio
inline constexpr const char* kSdlEntryName = SONARI_ENTRY_NAME(SONARI_SDL_ENTRY);
using SdlAudioEntry = const SdlAudio* (*)();

}  // namespace sonari
