// The meter's capture: a ring of headers handed to the WaveIn, each filled
// block drawn (or skipped by the throttle) and the ring kept going from the
// block handler; stopping takes every block back before closing.
#include <chrono>
#include <thread>

#include "meter/sky_meter.h"

namespace sonari {
namespace {

// A device that never gives a block back must not hang the UI thread: poll
// for at most this long, then close, which returns held blocks unfilled.
constexpr auto kStopPoll = std::chrono::milliseconds(10);
constexpr auto kStopLimit = std::chrono::milliseconds(1000);

}  // namespace

void SkyMeter::SetActive(bool active) {
    if (active == m_active.load())
        return;
    if (active)
        StartCapture();
    else
        StopCapture();
}

void SkyMeter::SetBuffers(int count) {
    if (count < kMinBuffers || count > kMaxBuffers || count == Buffers())
        return;
    const bool restart = m_active.load();
    if (restart)
        StopCapture();
    m_ring.assign(std::size_t(count), WaveInHeader{});
    if (restart)
        StartCapture();
}

void SkyMeter::StartCapture() {
    m_active = true;
    m_blocks.resize(m_ring.size());
    for (std::size_t i = 0; i < m_ring.size(); ++i) {
        if (!m_blocks[i])
            m_blocks[i] = std::make_unique<std::byte[]>(kWaveInBlockBytes);
        m_ring[i] = WaveInHeader{};
        m_ring[i].data = m_blocks[i].get();
    }

    WaveInResult result = WaveInResult::NoDevice;
    if (m_factory)
        m_waveIn = m_factory();
    if (m_waveIn)
        result = m_waveIn->Open([this](WaveInHeader&) { BlockFilled(); });
    m_open = result == WaveInResult::Ok;
    if (m_open) {
        m_index = 0;
        for (WaveInHeader& header : m_ring) {
            result = m_waveIn->Prepare(header);
            if (result == WaveInResult::Ok)
                result = m_waveIn->Add(header);
            if (result != WaveInResult::Ok)
                break;
        }
        if (result == WaveInResult::Ok) {
            {
                std::lock_guard lock(m_canvasLock);
                m_lastDraw = m_ticks();
            }
            result = m_waveIn->Start();
        }
    }
    if (result != WaveInResult::Ok) {
        m_errorMsg = WaveIn::ErrorText(result);
        StopCapture();
    }
}

void SkyMeter::StopCapture() {
    m_active = false;
    if (m_open) {
        const auto deadline = std::chrono::steady_clock::now() + kStopLimit;
        for (WaveInHeader& header : m_ring) {
            while (m_waveIn->Unprepare(header) == WaveInResult::StillPlaying &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(kStopPoll);
        }
        // Close ends the capture thread; after it no handler runs and the
        // blocks it still held are ours again.
        m_waveIn->Close();
        for (WaveInHeader& header : m_ring)
            m_waveIn->Unprepare(header);
        m_open = false;
    }
    m_waveIn.reset();
    for (WaveInHeader& header : m_ring)
        header = WaveInHeader{};
    m_blocks.clear();
}

void SkyMeter::BlockFilled() {
    if (!m_active.load())
        return;
    WaveInHeader& filled = m_ring[m_index];
    m_waveIn->Unprepare(filled);
    const bool realTime = m_realTime.load();
    if (!realTime)
        RenderBuffer(filled.data);
    m_index = (m_index + 1) % m_ring.size();
    // The next header may still be held by the device; handing it over
    // again would queue it twice.
    WaveInHeader& next = m_ring[m_index];
    if (!next.inQueue && m_waveIn->Prepare(next) == WaveInResult::Ok)
        m_waveIn->Add(next);
    if (realTime)
        RenderBuffer(filled.data);
}

}  // namespace sonari
