#pragma once
// A copy of what the audio callback hands to the sound system, after the
// volume gain, for readers on other threads (the meter's own-output
// source). The device owns the tap; a reader attaches to one of a few
// slots, each with its own ring, so two meters can watch at once.
//
// Write runs in the audio callback: it takes no lock, allocates nothing,
// logs nothing and wakes no one; a reader that has fallen behind loses
// whole buffers (see GapRing), never stalls the callback.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/media/gap_ring.h"

namespace sonari {

class MediaDevice;

class OutputTap {
  public:
    static constexpr std::size_t kMaxReaders = 4;
    // About 0.37 s of sound per reader.
    static constexpr std::size_t kRingFrames = 16384;

    struct Slot {
        GapRing ring{kRingFrames};
        std::atomic<bool> claimed{false};  // owned by a reader
        std::atomic<bool> active{false};   // the callback writes to it
    };

    // A slot whose ring starts empty, or nullptr when all are taken.
    Slot* Attach();
    // The callback no longer writes to `slot` once this returns.
    void Detach(Slot* slot);

    // The audio callback: `count` interleaved stereo frames, handed to the
    // sound system at `nowNs` (steady clock).
    void Write(const std::int16_t* frames, std::size_t count, std::int64_t nowNs);

    // Steady-clock time of the last Write, 0 before the first.
    std::int64_t LastWriteNs() const { return m_lastWriteNs.load(std::memory_order_acquire); }
    // Frames of the last Write: the output's buffer, so readers know how
    // long the gap between two writes is while sound plays.
    std::size_t LastWriteFrames() const {
        return m_lastWriteFrames.load(std::memory_order_relaxed);
    }

  private:
    std::array<Slot, kMaxReaders> m_slots;
    // Odd while Write runs; Detach waits for it to move on.
    std::atomic<std::uint32_t> m_writing{0};
    std::atomic<std::int64_t> m_lastWriteNs{0};
    std::atomic<std::size_t> m_lastWriteFrames{0};
};

// The tap of a device made by CreateMediaDevice; nullptr for any other.
OutputTap* OutputTapOf(MediaDevice& device);

}  // namespace sonari
