/*
 * Stands in for a capture device with a first-in, first-out queue of headers the caller owns. Open
 * stores the handler, Prepare and Add queue a prepared header, and Start enables capture. Each
 * Deliver pops the front header, fills it and calls the handler. Close marks every header still
 * queued as done with zero bytes, and Unprepare drops a header from the queue unless holdBlocks
 * keeps it there.
 */
#include "platform/fake/fake_wave_in.h"

#include <algorithm>
#include <cstring>

namespace sonari {

WaveInResult FakeWaveIn::Open(BlockHandler handler) {
    m_handler = std::move(handler);
    m_open = true;
    return WaveInResult::Ok;
}

WaveInResult FakeWaveIn::Prepare(WaveInHeader& header) {
    if (!m_open)
        return WaveInResult::NotOpen;
    header.prepared = true;
    header.done = false;
    return WaveInResult::Ok;
}

WaveInResult FakeWaveIn::Add(WaveInHeader& header) {
    if (!m_open)
        return WaveInResult::NotOpen;
    if (!header.prepared)
        return WaveInResult::Unprepared;
    if (header.inQueue)
        return WaveInResult::StillPlaying;  // a held block is not queued twice
    header.inQueue = true;
    header.done = false;
    // The queue stores pointers, so each header must outlive its time in the queue or be taken out
    // by Unprepare or Close first.
    m_queue.push_back(&header);
    return WaveInResult::Ok;
}

WaveInResult FakeWaveIn::Start() {
    if (!m_open)
        return WaveInResult::NotOpen;
    m_started = true;
    return WaveInResult::Ok;
}

WaveInResult FakeWaveIn::Unprepare(WaveInHeader& header) {
    if (header.inQueue && holdBlocks)
        return WaveInResult::StillPlaying;
    if (header.inQueue) {
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), &header), m_queue.end());
        header.inQueue = false;
    }
    header.prepared = false;
    return WaveInResult::Ok;
}

WaveInResult FakeWaveIn::Close() {
    for (WaveInHeader* header : m_queue) {
        header->inQueue = false;
        header->done = true;
        header->bytesRecorded = 0;
    }
    m_queue.clear();
    m_open = false;
    m_started = false;
    return WaveInResult::Ok;
}

bool FakeWaveIn::Deliver(std::span<const std::int16_t> samples, std::int64_t stampMs) {
    if (!m_started || m_queue.empty())
        return false;
    WaveInHeader& header = *m_queue.front();
    m_queue.pop_front();
    const std::size_t bytes = std::min(samples.size_bytes(), header.bufferLength);
    std::memcpy(header.data, samples.data(), bytes);
    std::memset(header.data + bytes, 0, header.bufferLength - bytes);
    // The recorded length is always the full block because any shortfall was zero-padded above:
    // 100 samples into a 400-byte block copy 200 bytes and zero the other 200.
    header.bytesRecorded = header.bufferLength;
    header.stampMs = stampMs;
    header.inQueue = false;
    header.done = true;
    if (m_handler)
        m_handler(header);
    return true;
}

}  // namespace sonari
