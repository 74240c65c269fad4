// The meter against a WaveIn with a capture thread of its own: drawing on
// that thread while the UI thread repaints, resizes, changes settings and
// stops and starts again. Run under the sanitizers, this finds a block used
// after the stop released it or a drawing outside the canvas lock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "meter/sky_meter.h"

namespace sonari {
namespace {

// Headers are borrowed into a queue guarded by m_mutex. Run, on its own thread, pops one header
// per loop, fills it, marks it done and calls the handler. The meter's handler therefore runs on
// this thread while the UI thread keeps calling into the meter.
class ThreadedWaveIn : public WaveIn {
  public:
    // Close joins the capture thread, so the thread does not outlive the object.
    ~ThreadedWaveIn() override { Close(); }
    WaveInResult Open(BlockHandler handler) override {
        m_handler = std::move(handler);
        return WaveInResult::Ok;
    }
    WaveInResult Prepare(WaveInHeader& h) override {
        std::lock_guard lock(m_mutex);
        h.prepared = true;
        h.done = false;
        return WaveInResult::Ok;
    }
    // A header must be prepared, and not already queued, before it is accepted; otherwise the same
    // error codes a device gives are returned.
    WaveInResult Add(WaveInHeader& h) override {
        std::lock_guard lock(m_mutex);
        if (!h.prepared)
            return WaveInResult::Unprepared;
        if (h.inQueue)
            return WaveInResult::StillPlaying;
        h.inQueue = true;
        m_queue.push_back(&h);
        return WaveInResult::Ok;
    }
    WaveInResult Start() override {
        m_running = true;
        m_thread = std::thread([this] { Run(); });
        return WaveInResult::Ok;
    }
    // A header that is still queued cannot be unprepared, so the meter has to get it back first.
    WaveInResult Unprepare(WaveInHeader& h) override {
        std::lock_guard lock(m_mutex);
        if (h.inQueue)
            return WaveInResult::StillPlaying;
        h.prepared = false;
        return WaveInResult::Ok;
    }
    // m_running is cleared and the thread joined before the queue is touched, so no handler call
    // is in progress afterwards. Any headers still queued are handed back as done with 0 bytes
    // recorded.
    WaveInResult Close() override {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
        std::lock_guard lock(m_mutex);
        for (WaveInHeader* h : m_queue) {
            h->inQueue = false;
            h->done = true;
            h->bytesRecorded = 0;
        }
        m_queue.clear();
        return WaveInResult::Ok;
    }

  private:
    void Run() {
        std::uint16_t value = 0;
        while (m_running) {
            WaveInHeader* h = nullptr;
            {
                std::lock_guard lock(m_mutex);
                if (!m_queue.empty()) {
                    h = m_queue.front();
                    m_queue.pop_front();
                }
            }
            // A popped header is filled outside the lock. While it is out of the queue, no other
            // code in this class touches it.
            if (h) {
                for (std::size_t i = 0; i < h->bufferLength; ++i)
                    h->data[i] = std::byte(value++ >> 3);
                {
                    std::lock_guard lock(m_mutex);
                    h->bytesRecorded = h->bufferLength;
                    h->inQueue = false;
                    h->done = true;
                }
                // The handler runs with m_mutex released, so a handler that re-queues the header
                // through Add does not block on this non-recursive mutex.
                m_handler(*h);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    BlockHandler m_handler;
    std::mutex m_mutex;
    std::deque<WaveInHeader*> m_queue;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

// There are six start–stop rounds of 40 steps each, cycling through styles, modes and sizes. Only
// the draw count is asserted; races surface under the sanitizers.
TEST(MeterThreads, DrawingOnTheCaptureThreadWhileTheUiThreadChangesEverything) {
    SkyMeter meter;
    meter.SetWaveInFactory([] { return std::make_unique<ThreadedWaveIn>(); });
    meter.SetRealTime(true);
    std::atomic<int> drawn{0};
    meter.SetDrawnHandler([&drawn] { ++drawn; });
    const TSkyAMStyle styles[] = {TSkyAMStyle::smsSpectrum, TSkyAMStyle::smsOscillograph};
    const TSkyWaveMode modes[] = {TSkyWaveMode::svmLine, TSkyWaveMode::svmDot,
                                  TSkyWaveMode::svmNubby};
    for (int round = 0; round < 6; ++round) {
        meter.SetActive(true);
        ASSERT_TRUE(meter.Active());
        for (int step = 0; step < 40; ++step) {
            meter.SetAMStyle(styles[step % 2]);
            meter.SetWaveMode(modes[step % 3]);
            meter.SetRedial(step % 4 < 2);
            meter.SetFreqWidth(1 + step % 20);
            meter.SetDataStep(1 + step % 5);
            meter.SetMixTime(step % 4);
            // The size changes every step, so capture-thread drawings keep meeting a canvas that
            // was just resized.
            meter.Resize(50 + step * 7, 30 + step * 3);
            meter.Paint();
            meter.WithImage([](const QImage& image) { (void)image.pixel(0, 0); });
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (round == 3)
            meter.SetBuffers(5);  // restart with a new ring while running
        meter.SetActive(false);
    }
    EXPECT_GT(drawn.load(), 0);
}

}  // namespace
}  // namespace sonari
