// The SDL module (libsonari_sdl.so): the calls of sdl_audio.h over SDL2.

#include <SDL.h>

#include "platform/media/sdl_audio.h"

namespace {

using sonari::SdlAudio;

std::uint32_t Open(bool capture, int frames, SdlAudio::Callback callback, void* user,
                   int* gotFrames, std::string* why) {
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the player
    // would no longer end when the session asks it to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = SDL_GetError();
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(frames);
    want.callback = callback;
    want.userdata = user;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to and from what the device takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, capture ? 1 : 0, &want, &have, 0);
    if (device == 0) {
        *why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    *gotFrames = have.samples;
    return device;
}

void Close(std::uint32_t device) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // counted: one per successful open
}

void Pause(std::uint32_t device, bool paused) {
    SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

void Lock(std::uint32_t device) {
    SDL_LockAudioDevice(device);
}

void Unlock(std::uint32_t device) {
    SDL_UnlockAudioDevice(device);
}

bool Alive(std::uint32_t device) {
    return SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED;
}

constexpr SdlAudio kCalls{&Open, &Close, &Pause, &Lock, &Unlock, &Alive};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SdlAudio* SONARI_SDL_ENTRY() {
    return &kCalls;
}
