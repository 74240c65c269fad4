#include "platform/media/audio_output.h"

#include "platform/media/sdl_audio.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace sonari {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// 4096 frames: 93 ms a callback. The sound server keeps about one buffer
// queued, so pause, stop and seek are heard within about 0.1 s, while the
// audio thread wakes a quarter as often as with 1024-frame buffers.
constexpr int kBufferFrames = 4096;

}  // namespace

AudioOutput::AudioOutput(FillFunction fill, void* user) : m_fill(fill), m_user(user) {}

AudioOutput::~AudioOutput() {
    CloseSdl();
    EndClock();
}

void AudioOutput::CloseSdl() {
    if (m_device != 0) {
        m_sdl->close(m_device);
        m_device = 0;
    }
}

void AudioOutput::EndClock() {
    if (!m_clock.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_cv.notify_all();
    m_clock.join();
    m_quit = false;
    m_running = false;
}

bool AudioOutput::HasSound() const {
    if (!m_opened)
        return true;  // not tried yet: nothing says it is missing
    // A device that was lost (the sound server went away) reads as stopped.
    return m_device != 0 && m_sdl->alive(m_device);
}

void AudioOutput::SdlFill(void* self, std::uint8_t* stream, int len) {
    const auto* output = static_cast<const AudioOutput*>(self);
    output->m_fill(output->m_user, reinterpret_cast<std::int16_t*>(stream),
                   len / static_cast<int>(kChannels * sizeof(std::int16_t)));
}

void AudioOutput::OpenOnce() {
    // Silent since the last start (no sound server then, or it went away):
    // try again, so a sound server started later is used.
    if (m_opened && !HasSound()) {
        CloseSdl();
    } else if (m_opened) {
        return;
    }
    m_opened = true;
    std::string why;
    if (!m_sdl)
        m_sdl = LoadSdlAudio(why);
    if (m_sdl) {
        m_device =
            m_sdl->open(false, kBufferFrames, &AudioOutput::SdlFill, this, &m_bufferFrames, &why);
        if (m_device != 0) {
            EndClock();
            return;
        }
    }
    static std::atomic<bool> told{false};
    if (!told.exchange(true)) {
        std::fprintf(stderr, "sonari: no sound output (%s); playing silently\n",
                     why.empty() ? "no audio device" : why.c_str());
    }
    m_bufferFrames = kBufferFrames;
    if (!m_clock.joinable())
        m_clock = std::thread([this] { ClockLoop(); });
}

void AudioOutput::Start() {
    OpenOnce();
    if (m_device != 0) {
        m_sdl->pause(m_device, false);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_running = true;
    }
    m_cv.notify_all();
}

void AudioOutput::Stop() {
    if (!m_opened)
        return;
    if (m_device != 0) {
        m_sdl->pause(m_device, true);  // returns once the callback is out
        return;
    }
    std::lock_guard lock(m_mutex);
    m_running = false;
}

void AudioOutput::Lock() {
    if (m_device != 0) {
        m_sdl->lock(m_device);
    } else {
        m_mutex.lock();
    }
}

void AudioOutput::Unlock() {
    if (m_device != 0) {
        m_sdl->unlock(m_device);
    } else {
        m_mutex.unlock();
    }
}

void AudioOutput::ClockLoop() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(m_bufferFrames) / kRate));
    std::vector<std::int16_t> scratch(static_cast<std::size_t>(m_bufferFrames) * kChannels);
    std::unique_lock lock(m_mutex);
    auto next = Clock::now();
    while (!m_quit) {
        if (!m_running) {
            m_cv.wait(lock, [this] { return m_quit || m_running; });
            next = Clock::now();
            continue;
        }
        m_fill(m_user, scratch.data(), m_bufferFrames);
        next += period;
        m_cv.wait_until(lock, next, [this] { return m_quit || !m_running; });
    }
}

}  // namespace sonari
