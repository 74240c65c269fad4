// The meter's second source: the system's default recording device through
// SDL2 capture (the SDL module). SDL's capture callback copies what it recorded into a
// lock-free ring; the capture thread takes 1024-frame blocks from it as
// they arrive (the device records at the real-time rate), stamped with the
// recorded position. And the choice between the two sources.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/block_wave_in.h"
#include "platform/media/gap_ring.h"
#include "platform/media/sdl_audio.h"

namespace sonari {
namespace {

class CaptureWaveIn final : public BlockWaveIn {
  public:
    ~CaptureWaveIn() override { Close(); }

  protected:
    bool OpenSource() override {
        std::string why;
        m_sdl = LoadSdlAudio(why);
        if (!m_sdl)
            return false;
        int gotFrames = 0;
        m_device = m_sdl->open(true, static_cast<int>(kBlockFrames), &CaptureWaveIn::Recorded, this,
                               &gotFrames, &why);
        return m_device != 0;
    }

    void StartSource() override {
        m_ring.Discard();
        m_taken = 0;
        m_sdl->pause(m_device, false);
    }

    void CloseSource() override {
        m_sdl->close(m_device);  // returns once the callback is out
        m_device = 0;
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
    static void Recorded(void* self, std::uint8_t* stream, int len) {
        auto* in = static_cast<CaptureWaveIn*>(self);
        in->m_ring.Write(reinterpret_cast<const std::int16_t*>(stream),
                         static_cast<std::size_t>(len) / 4);
    }

    const SdlAudio* m_sdl = nullptr;
    std::uint32_t m_device = 0;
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
