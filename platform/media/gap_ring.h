#pragma once
// A SampleRing between a real-time writer (an audio callback) and a reader
// that takes whole blocks. The writer never waits: a buffer that does not
// fit whole is dropped whole, the place of the gap is recorded, and every
// later buffer is dropped too until the reader has taken what came before
// the gap. So there is only ever one gap ahead of the reader (a second one
// would hide the first), the reader never takes a block that straddles it,
// and a reader that fell behind comes back to the present instead of
// staying a full ring late. Every block taken is a contiguous run of what
// the writer was given.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/media/sample_ring.h"

namespace sonari {

class GapRing {
  public:
    explicit GapRing(std::size_t capacityFrames) : m_ring(capacityFrames) {}

    // Writer: no lock, no allocation.
    void Write(const std::int16_t* frames, std::size_t count) {
        if (m_gapAt.load(std::memory_order_relaxed) != m_gapReached.load(std::memory_order_acquire))
            return;  // the reader has not reached the last gap yet
        if (m_ring.Free() >= count) {
            m_ring.Push(frames, count);
        } else {
            m_gapAt.store(m_ring.WriteCount(), std::memory_order_release);
        }
    }

    // Reader: frames waiting.
    std::size_t Available() const { return m_ring.Size(); }

    // Reader: copies the next `frames` contiguous frames to `dst`. False
    // (and nothing taken) when fewer wait. `skipped` tells whether frames
    // were dropped before this block.
    bool Take(std::int16_t* dst, std::size_t frames, bool* skipped) {
        *skipped = false;
        const std::size_t gap = m_gapAt.load(std::memory_order_acquire);
        if (gap != m_gapReached.load(std::memory_order_relaxed)) {
            // A gap ahead, and nothing written after it: what waits is all
            // that lies before it.
            const std::size_t before = gap - m_ring.ReadCount();
            if (before < frames) {
                // Too little for a block; dropped, so the writer goes on.
                m_ring.Skip(before);
                m_skipPending = true;
                m_gapReached.store(gap, std::memory_order_release);
            }
        }
        if (m_ring.Size() < frames)
            return false;
        m_ring.Pop(dst, frames);
        *skipped = m_skipPending;
        m_skipPending = false;
        return true;
    }

    // Reader: drops everything waiting.
    void Discard() { m_ring.Skip(m_ring.Size()); }

  private:
    SampleRing m_ring;
    // Write count at which the last dropped buffer would have begun; the
    // writer drops everything while it differs from m_gapReached.
    std::atomic<std::size_t> m_gapAt{0};
    // Written by the reader: the last gap it has reached.
    std::atomic<std::size_t> m_gapReached{0};
    bool m_skipPending = false;  // reader: the next block follows a gap
};

}  // namespace sonari
