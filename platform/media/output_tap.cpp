#include "platform/media/output_tap.h"

#include <thread>

namespace sonari {

OutputTap::Slot* OutputTap::Attach() {
    for (Slot& slot : m_slots) {
        bool expected = false;
        if (slot.claimed.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
            // Inactive since its last reader left: only we touch its ring.
            slot.ring.Discard();
            slot.active.store(true, std::memory_order_release);
            return &slot;
        }
    }
    return nullptr;
}

void OutputTap::Detach(Slot* slot) {
    if (!slot)
        return;
    // Sequentially consistent, with the pair in Write: either that Write
    // sees the slot inactive, or we see it running and wait for it.
    slot->active.store(false);
    const std::uint32_t seen = m_writing.load();
    if (seen & 1u) {
        while (m_writing.load(std::memory_order_acquire) == seen)
            std::this_thread::yield();
    }
    slot->claimed.store(false, std::memory_order_release);
}

void OutputTap::Write(const std::int16_t* frames, std::size_t count, std::int64_t nowNs) {
    m_writing.fetch_add(1);
    for (Slot& slot : m_slots) {
        if (slot.active.load())
            slot.ring.Write(frames, count);
    }
    m_lastWriteFrames.store(count, std::memory_order_relaxed);
    m_lastWriteNs.store(nowNs, std::memory_order_release);
    m_writing.fetch_add(1, std::memory_order_release);
}

}  // namespace sonari
