// The ring between an audio callback and the meter's capture thread, driven
// by hand: a writer that outruns its reader must never make the reader take
// a block that joins sound from both sides of a dropped buffer.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/media/gap_ring.h"

namespace sonari {
namespace {

// Frames numbered by a running count (both channels), so a block is a
// contiguous run exactly when its numbers follow each other.
class NumberedWriter {
  public:
    explicit NumberedWriter(GapRing& ring) : m_ring(ring) {}
    void Write(std::size_t frames) {
        std::vector<std::int16_t> buffer;
        for (std::size_t i = 0; i < frames; ++i, ++m_next) {
            buffer.push_back(m_next);
            buffer.push_back(m_next);
        }
        m_ring.Write(buffer.data(), frames);
    }

  private:
    GapRing& m_ring;
    std::int16_t m_next = 0;
};

struct Schedule {
    std::size_t buffer;          // frames per callback buffer
    std::size_t buffersPerTake;  // the writer's pace against the reader's
};

class GapRingTest : public ::testing::TestWithParam<Schedule> {};

TEST_P(GapRingTest, EveryBlockIsARunAndEveryJumpIsReportedAsSkipped) {
    constexpr std::size_t kBlock = 8;
    GapRing ring(32);
    NumberedWriter writer(ring);
    std::vector<std::int16_t> block(kBlock * 2);
    int previousLast = -1;
    int blocks = 0;
    int skips = 0;
    for (int round = 0; round < 200; ++round) {
        for (std::size_t i = 0; i < GetParam().buffersPerTake; ++i)
            writer.Write(GetParam().buffer);
        bool skipped = false;
        if (!ring.Take(block.data(), kBlock, &skipped))
            continue;
        ++blocks;
        for (std::size_t i = 0; i < kBlock; ++i) {
            ASSERT_EQ(block[2 * i], block[2 * i + 1]);
            if (i > 0) {
                ASSERT_EQ(block[2 * i], block[2 * i - 2] + 1)
                    << "a block across a gap, round " << round;
            }
        }
        EXPECT_GT(block[0], previousLast);
        EXPECT_EQ(skipped, block[0] != previousLast + 1) << "round " << round;
        skips += skipped ? 1 : 0;
        previousLast = block[2 * (kBlock - 1)];
    }
    EXPECT_GT(blocks, 20);
    EXPECT_GT(skips, 0);
}

// Buffer sizes that do and do not divide the block, and writers from a
// little to much faster than the reader.
INSTANTIATE_TEST_SUITE_P(Paces, GapRingTest,
                         ::testing::Values(Schedule{3, 3}, Schedule{5, 2}, Schedule{8, 2},
                                           Schedule{6, 5}, Schedule{16, 1}));

TEST(GapRing, AReaderThatKeepsUpLosesNothing) {
    GapRing ring(32);
    NumberedWriter writer(ring);
    std::vector<std::int16_t> block(8 * 2);
    std::int16_t expected = 0;
    for (int round = 0; round < 100; ++round) {
        writer.Write(8);
        bool skipped = true;
        ASSERT_TRUE(ring.Take(block.data(), 8, &skipped));
        EXPECT_FALSE(skipped);
        EXPECT_EQ(block[0], expected);
        expected = static_cast<std::int16_t>(expected + 8);
    }
}

// The same on two threads, as the callback and the capture thread run it
// (and for ThreadSanitizer): whatever the interleaving, blocks are runs in
// order.
TEST(GapRing, BlocksStayRunsWithTheWriterOnAnotherThread) {
    constexpr std::size_t kBlock = 8;
    GapRing ring(64);
    std::atomic<bool> done{false};
    std::thread writerThread([&] {
        NumberedWriter writer(ring);
        for (int i = 0; i < 3000; ++i)
            writer.Write(5);
        done.store(true);
    });
    std::vector<std::int16_t> block(kBlock * 2);
    int previousLast = -1;
    bool ok = true;
    while (ok) {
        const bool finished = done.load();
        bool skipped = false;
        if (!ring.Take(block.data(), kBlock, &skipped)) {
            if (finished)
                break;
            std::this_thread::yield();
            continue;
        }
        for (std::size_t i = 1; i < kBlock; ++i)
            ok = ok && block[2 * i] == static_cast<std::int16_t>(block[2 * i - 2] + 1);
        ok = ok && (block[0] != previousLast + 1) == skipped;
        previousLast = block[2 * (kBlock - 1)];
    }
    writerThread.join();
    EXPECT_TRUE(ok) << "a block across a gap or an unreported jump near " << previousLast;
}

}  // namespace
}  // namespace sonari
