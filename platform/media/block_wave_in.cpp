/*
 * Keeps the header life cycle shared by the meter sources: Prepare marks a header, Add queues it
 * on m_held, Start runs the subclass's Run on a capture thread, and Deliver fills the oldest held
 * header and hands it to the handler. Close stops and joins that thread, then returns every header
 * still held as done and empty.
 */
#include "platform/media/block_wave_in.h"

#include <algorithm>
#include <cstring>

namespace sonari {

BlockWaveIn::~BlockWaveIn() = default;

WaveInResult BlockWaveIn::Open(BlockHandler handler) {
    // Reopening closes first, which joins the old thread and returns its held headers, so the old
    // run cannot fill them.
    if (m_open)
        Close();
    if (!OpenSource())
        return WaveInResult::NoDevice;
    m_handler = std::move(handler);
    m_open = true;
    return WaveInResult::Ok;
}

WaveInResult BlockWaveIn::Prepare(WaveInHeader& header) {
    if (!m_open)
        return WaveInResult::NotOpen;
    std::lock_guard lock(m_mutex);
    // A header already in the queue keeps its flags; preparing it again changes nothing.
    if (!header.inQueue) {
        header.prepared = true;
        header.done = false;
    }
    return WaveInResult::Ok;
}

WaveInResult BlockWaveIn::Add(WaveInHeader& header) {
    if (!m_open)
        return WaveInResult::NotOpen;
    std::lock_guard lock(m_mutex);
    if (!header.prepared)
        return WaveInResult::Unprepared;
    // A second Add of a held header changes nothing, so a header sits in m_held at most once.
    if (header.inQueue)
        return WaveInResult::Ok;  // already held
    header.inQueue = true;
    header.done = false;
    header.bytesRecorded = 0;
    m_held.push_back(&header);
    return WaveInResult::Ok;
}

WaveInResult BlockWaveIn::Start() {
    if (!m_open)
        return WaveInResult::NotOpen;
    if (m_started)
        return WaveInResult::Ok;
    m_started = true;
    {
        std::lock_guard lock(m_mutex);
        // Close left m_quit true; without clearing it, the new Run would see Quitting() and end at
        // once.
        m_quit = false;
    }
    // Set before the thread starts, so StampOf counts from this Start.
    m_startTime = Clock::now();
    StartSource();
    m_thread = std::thread([this] { Run(); });
    return WaveInResult::Ok;
}

WaveInResult BlockWaveIn::Unprepare(WaveInHeader& header) {
    std::lock_guard lock(m_mutex);
    // A header being filled by Deliver is still marked inQueue, so it cannot be unprepared until
    // it comes back.
    if (header.inQueue)
        return WaveInResult::StillPlaying;
    header.prepared = false;
    return WaveInResult::Ok;
}

WaveInResult BlockWaveIn::Close() {
    if (!m_open)
        return WaveInResult::NotOpen;
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    CloseSource();
    // Headers still queued come back done with zero bytes, and the handler is not called for them.
    ReturnHeld();
    m_started = false;
    m_open = false;
    m_handler = nullptr;
    return WaveInResult::Ok;
}

void BlockWaveIn::ReturnHeld() {
    std::lock_guard lock(m_mutex);
    for (WaveInHeader* header : m_held) {
        header->inQueue = false;
        header->done = true;
        header->bytesRecorded = 0;
    }
    m_held.clear();
}

bool BlockWaveIn::Quitting() const {
    std::lock_guard lock(m_mutex);
    return m_quit;
}

bool BlockWaveIn::SleepUntil(Clock::time_point when) {
    std::unique_lock lock(m_mutex);
    // wait_until returns the predicate's value, true when quit was asked, so it is negated.
    return !m_wake.wait_until(lock, when, [this] { return m_quit; });
}

std::int64_t BlockWaveIn::StampOf(Clock::time_point when) const {
    // For example, a time 23.7 ms after Start gives 23.
    return std::chrono::duration_cast<std::chrono::milliseconds>(when - m_startTime).count();
}

bool BlockWaveIn::Deliver(const std::int16_t* frames, std::int64_t stampMs) {
    WaveInHeader* header = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // Once quitting, no header is handed out, so the frames are dropped.
        if (m_held.empty() || m_quit)
            return false;
        header = m_held.front();
        m_held.pop_front();
    }
    // Still marked held while it is filled: an Unprepare now answers
    // StillPlaying, so its block cannot be released under us.
    const std::size_t bytes = std::min(header->bufferLength, kWaveInBlockBytes);
    if (frames) {
        std::memcpy(header->data, frames, bytes);
    } else {
        std::memset(header->data, 0, bytes);
    }
    {
        std::lock_guard lock(m_mutex);
        header->bytesRecorded = bytes;
        header->stampMs = stampMs;
        header->inQueue = false;
        header->done = true;
    }
    // Runs without m_mutex held, so the handler may Add the header again.
    if (m_handler)
        m_handler(*header);
    return true;
}

}  // namespace sonari
