#pragma once
// A single-producer, single-consumer ring of interleaved 16-bit stereo
// frames between the decode thread (producer) and the audio callback
// (consumer). Lock-free and allocation-free after construction: the
// callback may pop from it.
//
// Reset() is only called while neither side runs (the owner holds the
// decode thread parked and the audio output locked).

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace sonari {

class SampleRing {
  public:
    static constexpr std::size_t kChannels = 2;

    // `capacityFrames` is rounded up to a power of two.
    explicit SampleRing(std::size_t capacityFrames) {
        std::size_t cap = 1;
        while (cap < capacityFrames)
            cap <<= 1;
        m_capacity = cap;
        m_data = std::make_unique<std::int16_t[]>(cap * kChannels);
    }

    // Read index first: the write index only grows, so the difference never
    // goes below zero, from whichever thread it is asked. (The other order
    // can see a read index that has passed the write index loaded before.)
    // The producer may see more than there is, the consumer less: both safe.
    std::size_t Size() const {
        const std::size_t r = m_read.load(std::memory_order_acquire);
        return m_write.load(std::memory_order_acquire) - r;
    }
    std::size_t Free() const { return m_capacity - Size(); }

    // Producer: copies up to `frames` frames, returns how many fitted.
    std::size_t Push(const std::int16_t* src, std::size_t frames) {
        const std::size_t w = m_write.load(std::memory_order_relaxed);
        const std::size_t r = m_read.load(std::memory_order_acquire);
        const std::size_t n = std::min(frames, m_capacity - (w - r));
        ForPieces(w, n, [&](std::size_t ring, std::size_t off, std::size_t count) {
            std::memcpy(m_data.get() + ring * kChannels, src + off * kChannels,
                        count * kChannels * sizeof(std::int16_t));
        });
        m_write.store(w + n, std::memory_order_release);
        return n;
    }

    // Consumer: copies up to `frames` frames out, returns how many there were.
    std::size_t Pop(std::int16_t* dst, std::size_t frames) {
        const std::size_t r = m_read.load(std::memory_order_relaxed);
        const std::size_t w = m_write.load(std::memory_order_acquire);
        const std::size_t n = std::min(frames, w - r);
        ForPieces(r, n, [&](std::size_t ring, std::size_t off, std::size_t count) {
            std::memcpy(dst + off * kChannels, m_data.get() + ring * kChannels,
                        count * kChannels * sizeof(std::int16_t));
        });
        m_read.store(r + n, std::memory_order_release);
        return n;
    }

    // Consumer: drops up to `frames` frames, returns how many there were.
    std::size_t Skip(std::size_t frames) {
        const std::size_t r = m_read.load(std::memory_order_relaxed);
        const std::size_t n = std::min(frames, m_write.load(std::memory_order_acquire) - r);
        m_read.store(r + n, std::memory_order_release);
        return n;
    }

    // Frames taken out so far (consumer) and put in so far (producer).
    std::size_t ReadCount() const { return m_read.load(std::memory_order_relaxed); }
    std::size_t WriteCount() const { return m_write.load(std::memory_order_relaxed); }

    void Reset() {
        m_read.store(0, std::memory_order_relaxed);
        m_write.store(0, std::memory_order_release);
    }

  private:
    // Calls f(ringFrame, offsetFrame, count) for the one or two pieces of the
    // n frames that start at counter `at`.
    template <typename F>
    void ForPieces(std::size_t at, std::size_t n, F f) {
        const std::size_t start = at & (m_capacity - 1);
        const std::size_t first = std::min(n, m_capacity - start);
        if (first > 0)
            f(start, 0, first);
        if (n > first)
            f(0, first, n - first);
    }

    std::size_t m_capacity = 0;
    std::unique_ptr<std::int16_t[]> m_data;
    // Monotonic frame counters; index = counter & (capacity - 1).
    std::atomic<std::size_t> m_write{0};
    std::atomic<std::size_t> m_read{0};
};

}  // namespace sonari
