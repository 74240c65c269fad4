#pragma once
// A SampleRing between a real-time writer (an audio callback) and a reader
// that takes whole blocks. The writer never waits: a buffer that does not
// fit whole is dropped whole, and the place of the gap is recorded, so the
// reader never takes a block that straddles it. Every block taken is thus a
// contiguous run of what the writer was given.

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
        if (m_ring.Free() >= count) {
            m_ring.Push(frames, count);
        } else {
            m_gapAt.store(m_ring.WriteCount(), std::memory_order_release);
        }
    }

    // Reader: frames waiting.
    std::size_t Available() const { return m_ring.Size(); }

    // Reader: copies the next `frames` contiguous frames to `dst`, skipping
    // what lies before a gap. False (and nothing taken) when fewer wait.
    // `skipped` tells whether frames were dropped before this block.
    bool Take(std::int16_t* dst, std::size_t frames, bool* skipped) {
        *skipped = false;
        for (;;) {
            if (m_ring.Size() < frames)
                return false;
            const std::size_t r = m_ring.ReadCount();
            const std::size_t gap = m_gapAt.load(std::memory_order_acquire);
            if (gap > r && gap < r + frames) {
                m_ring.Skip(gap - r);
                *skipped = true;
                continue;
            }
            m_ring.Pop(dst, frames);
            return true;
        }
    }

    // Reader: drops everything waiting.
    void Discard() { m_ring.Skip(m_ring.Size()); }

  private:
    SampleRing m_ring;
    // Write count at which the last dropped buffer would have begun.
    std::atomic<std::size_t> m_gapAt{0};
};

}  // namespace sonari
