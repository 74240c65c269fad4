#pragma once
// What both meter sources share: the caller's headers, the capture thread
// that hands filled blocks back, and the rules of prepare, add, unprepare
// and close. A source says how it opens and closes, and runs the thread's
// loop, taking blocks from its ring and delivering them through Deliver.
//
// Locks: m_mutex guards the queue of held headers and the flags of the
// headers in it. It is never taken by an audio callback (sources feed the
// capture thread through lock-free rings) and never held while the handler
// runs.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/wave_in.h"

namespace sonari {

class BlockWaveIn : public WaveIn {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kBlockFrames = kWaveInBlockBytes / 4;
    // 1024 frames at 44100 Hz.
    static constexpr Clock::duration kBlockPeriod =
        std::chrono::nanoseconds(kBlockFrames * 1000000000LL / kWaveInRate);

    BlockWaveIn() = default;
    ~BlockWaveIn() override;  // derived classes Close() in theirs
    BlockWaveIn(const BlockWaveIn&) = delete;
    BlockWaveIn& operator=(const BlockWaveIn&) = delete;

    WaveInResult Open(BlockHandler handler) override;
    WaveInResult Prepare(WaveInHeader& header) override;
    WaveInResult Add(WaveInHeader& header) override;
    WaveInResult Start() override;
    WaveInResult Unprepare(WaveInHeader& header) override;
    // Not from inside the handler. Returns once a running handler returns.
    WaveInResult Close() override;

  protected:
    // UI thread. False when the source cannot be had.
    virtual bool OpenSource() = 0;
    virtual void StartSource() {}
    // After the capture thread has ended.
    virtual void CloseSource() = 0;
    // The capture thread's loop; returns when Quitting().
    virtual void Run() = 0;

    // Capture thread helpers.
    bool Quitting() const;
    // Sleeps until `when`; false when asked to quit meanwhile.
    bool SleepUntil(Clock::time_point when);
    // Fills the oldest held block with one block of frames (nullptr:
    // silence), stamped `stampMs`, and calls the handler. False when no
    // block is held: the frames are dropped.
    bool Deliver(const std::int16_t* frames, std::int64_t stampMs);
    Clock::time_point StartTime() const { return m_startTime; }
    std::int64_t StampOf(Clock::time_point when) const;

  private:
    void ReturnHeld();

    BlockHandler m_handler;
    bool m_open = false;  // UI thread
    bool m_started = false;
    Clock::time_point m_startTime{};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<WaveInHeader*> m_held;  // guarded by m_mutex
    bool m_quit = false;               // guarded by m_mutex
};

}  // namespace sonari
