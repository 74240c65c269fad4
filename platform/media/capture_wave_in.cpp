// The meter's second source: the system's default recording device through
// SDL2 capture. SDL's capture callback copies what it recorded into a
// lock-free ring; the capture thread takes 1024-frame blocks from it as
// they arrive (the device records at the real-time rate), stamped with the
// recorded position. And the choice between the two sources.

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/media/block_wave_in.h"
#include "platform/media/gap_ring.h"

namespace sonari {
namespace {

class CaptureWaveIn final : public BlockWaveIn {
  public:
    ~CaptureWaveIn() override { Close(); }

  protected:
    bool OpenSource() override {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        SDL_AudioSpec want{};
        want.freq = kWaveInRate;
        want.format = AUDIO_S16SYS;
        want.channels = kWaveInChannels;
        want.samples = static_cast<Uint16>(kBlockFrames);
        want.callback = &CaptureWaveIn::Recorded;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts from what the device records.
        m_device = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
        if (m_device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    }

    void StartSource() override {
        m_ring.Discard();
        m_taken = 0;
        SDL_PauseAudioDevice(m_device, 0);
    }

    void CloseSource() override {
        SDL_CloseAudioDevice(m_device);  // returns once the callback is out
        m_device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Run() override {
        constexpr auto kPoll = std::chrono::milliseconds(5);
        std::vector<std::int16_t> block(kBlockFrames * 2);
        while (!Quitting()) {
            bool skipped = false;
            if (m_ring.Take(block.data(), kBlockFrames, &skipped)) {
                Deliver(block.data(), static_cast<std::int64_t>(m_taken * 1000 / kWaveInRate));
                m_taken += kBlockFrames;
                continue;
            }
            if (!SleepUntil(Clock::now() + kPoll))
                break;
        }
    }

  private:
    // SDL's capture thread: no lock, no allocation.
    static void Recorded(void* self, Uint8* stream, int len) {
        auto* in = static_cast<CaptureWaveIn*>(self);
        in->m_ring.Write(reinterpret_cast<const std::int16_t*>(stream),
                         static_cast<std::size_t>(len) / 4);
    }

    SDL_AudioDeviceID m_device = 0;
    GapRing m_ring{16384};
    std::uint64_t m_taken = 0;  // frames delivered or dropped since start
};

}  // namespace

std::unique_ptr<WaveIn> CreateCaptureWaveIn() {
    return std::make_unique<CaptureWaveIn>();
}

std::unique_ptr<WaveIn> CreateMeterWaveIn(MediaDevice& device) {
    const char* source = std::getenv("SONARI_METER_SOURCE");
    if (source && std::strcmp(source, "input") == 0)
        return CreateCaptureWaveIn();
    return CreateOutputTapWaveIn(device);
}

}  // namespace sonari
