// The meter's default source: the player's own output, read from the
// device's tap.
//
// The capture thread takes one block (1024 frames) at a time from its slot
// and hands it over when it is heard: the first block after a pause is
// anchored to the moment it arrived (the callback hands a buffer as it
// starts to play), later blocks follow at 1024 frames per 23.2 ms from
// there, so an output buffer of several blocks, or a burst of buffers from
// the sound system, still reaches the meter at the real-time rate. Each
// block is stamped with that time. While nothing plays (no buffer for an
// output buffer's time and two blocks more) silence blocks go out at the
// same rate. When the consumer holds every block, blocks are dropped at
// that rate too, so the slot never fills and nothing queues up.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/media/block_wave_in.h"
#include "platform/media/output_tap.h"

namespace sonari {
namespace {

class OutputTapWaveIn final : public BlockWaveIn {
  public:
    explicit OutputTapWaveIn(OutputTap* tap) : m_tap(tap) {}
    ~OutputTapWaveIn() override { Close(); }

  protected:
    bool OpenSource() override {
        if (!m_tap)
            return false;
        m_slot = m_tap->Attach();
        return m_slot != nullptr;
    }

    // What was tapped between open and start is old sound.
    void StartSource() override { m_slot->ring.Discard(); }

    void CloseSource() override {
        m_tap->Detach(m_slot);
        m_slot = nullptr;
    }

    void Run() override {
        // Output buffers stop coming for longer than one buffer lasts and
        // two blocks more: nothing plays.
        constexpr Clock::duration kQuietMargin = 2 * kBlockPeriod;
        // A block due this late: the clock is re-anchored to now.
        constexpr Clock::duration kTooLate = 4 * kBlockPeriod;
        constexpr auto kPoll = std::chrono::milliseconds(2);

        std::vector<std::int16_t> block(kBlockFrames * 2);
        bool anchored = false;
        Clock::time_point due{};
        Clock::time_point nextSilence = StartTime();
        while (!Quitting()) {
            const Clock::time_point now = Clock::now();
            bool skipped = false;
            if (m_slot->ring.Take(block.data(), kBlockFrames, &skipped)) {
                if (!anchored || skipped || due < now - kTooLate) {
                    due = now;
                    anchored = true;
                }
                if (!SleepUntil(due))
                    break;
                Deliver(block.data(), StampOf(due));
                due += kBlockPeriod;
                nextSilence = due;
                continue;
            }
            const std::int64_t last = m_tap->LastWriteNs();
            const auto bufferTime = std::chrono::nanoseconds(
                static_cast<std::int64_t>(m_tap->LastWriteFrames()) * 1000000000LL / kWaveInRate);
            const bool quiet =
                last == 0 ||
                now.time_since_epoch() - std::chrono::nanoseconds(last) > bufferTime + kQuietMargin;
            if (!quiet) {
                // Playing: the callback's next buffer is on its way, due one
                // buffer after the last; look again shortly if it is late.
                const Clock::time_point expected =
                    Clock::time_point(std::chrono::nanoseconds(last)) + bufferTime;
                if (!SleepUntil(std::max(now + kPoll, expected)))
                    break;
                continue;
            }
            anchored = false;
            if (nextSilence < now - kBlockPeriod)
                nextSilence = now;
            if (!SleepUntil(nextSilence))
                break;
            if (m_slot->ring.Available() >= kBlockFrames)
                continue;  // the music began meanwhile
            Deliver(nullptr, StampOf(nextSilence));
            nextSilence += kBlockPeriod;
        }
    }

  private:
    OutputTap* m_tap;
    OutputTap::Slot* m_slot = nullptr;
};

}  // namespace

std::unique_ptr<WaveIn> CreateOutputTapWaveIn(MediaDevice& device) {
    return std::make_unique<OutputTapWaveIn>(OutputTapOf(device));
}

}  // namespace sonari
