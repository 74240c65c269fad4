#pragma once
// Where the decoded sound goes: an SDL2 audio device at 44100 Hz, stereo,
// signed 16-bit, or, when SDL has no device to open (no sound server, no
// card), a silent output that calls the fill function on a clock of its
// own, so playback, positions and notices behave the same without sound.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace sonari {

struct SdlAudio;

class AudioOutput {
  public:
    // Called on the output's thread to fill `frames` interleaved stereo
    // frames. Must not block, allocate or call Qt.
    using FillFunction = void (*)(void* user, std::int16_t* out, int frames);

    AudioOutput(FillFunction fill, void* user);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Starts or stops calling the fill function. The device is opened at
    // the first Start(), and again at each Start() while the output is
    // silent. After Stop() returns the fill function is not running.
    void Start();
    void Stop();

    // While locked the fill function does not run.
    void Lock();
    void Unlock();

    // False while the output plays on the silent clock (no device could be
    // opened) or its device was lost; true before the first Start().
    bool HasSound() const;

  private:
    static void SdlFill(void* self, std::uint8_t* stream, int len);
    void OpenOnce();
    void CloseSdl();
    void EndClock();  // joins the silent clock, if it runs
    void ClockLoop();

    FillFunction m_fill;
    void* m_user;
    bool m_opened = false;
    const SdlAudio* m_sdl = nullptr;  // loaded at the first open
    std::uint32_t m_device = 0;       // SDL device id; 0 = the silent clock
    int m_bufferFrames = 1024;

    // The silent clock: m_mutex plays the part of SDL's device lock.
    std::thread m_clock;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_running = false;  // guarded by m_mutex
    bool m_quit = false;     // guarded by m_mutex
};

}  // namespace sonari
