#pragma once
// A WaveIn driven by the test: Deliver fills the oldest held block and hands
// it back on the calling thread, so a meter can be fed known samples.

#include <deque>
#include <span>

#include "platform/wave_in.h"

namespace sonari {

class FakeWaveIn : public WaveIn {
  public:
    WaveInResult Open(BlockHandler handler) override;
    WaveInResult Prepare(WaveInHeader& header) override;
    WaveInResult Add(WaveInHeader& header) override;
    WaveInResult Start() override;
    WaveInResult Unprepare(WaveInHeader& header) override;
    WaveInResult Close() override;

    // Fills the oldest held block with `samples` (interleaved stereo, cut or
    // padded with zeros to the block) and calls the handler. False when no
    // block is held or capture has not started.
    bool Deliver(std::span<const std::int16_t> samples, std::int64_t stampMs = 0);

    bool IsOpen() const { return m_open; }
    bool IsStarted() const { return m_started; }
    std::size_t Held() const { return m_queue.size(); }
    // While true, Unprepare of a held block answers StillPlaying.
    bool holdBlocks = false;

  private:
    BlockHandler m_handler;
    std::deque<WaveInHeader*> m_queue;
    bool m_open = false;
    bool m_started = false;
};

}  // namespace sonari
