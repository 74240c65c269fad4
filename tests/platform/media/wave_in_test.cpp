// The meter's sources on the real device: the tap of the player's own
// output (SDL's dummy and disk drivers) and SDL capture (its disk driver
// reading a file of known sound).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "media_test_util.h"
#include "platform/media/fake_media_device.h"
#include "platform/media_device.h"
#include "platform/wave_in.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

using test::MediaFixture;
using test::PumpFor;
using test::PumpUntil;

constexpr std::size_t kValues = kWaveInBlockBytes / 2;  // 16-bit values per block

struct Block {
    std::vector<std::int16_t> values;
    std::int64_t stampMs = 0;
    bool Silent() const {
        for (std::int16_t v : values) {
            if (v != 0)
                return false;
        }
        return true;
    }
};

// A consumer with a ring of headers that copies every block it gets and,
// unless told to hold them, hands each back at once, as the meter does.
class Collector {
  public:
    explicit Collector(WaveIn& in, std::size_t buffers = 4) : m_in(in), m_headers(buffers) {
        for (std::size_t i = 0; i < buffers; ++i) {
            m_storage.emplace_back(kWaveInBlockBytes);
            m_headers[i].data = m_storage.back().data();
        }
    }
    // The headers go with the collector: capture ends first.
    ~Collector() { m_in.Close(); }
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    WaveInResult Start() {
        const WaveInResult opened = m_in.Open([this](WaveInHeader& h) { OnBlock(h); });
        if (opened != WaveInResult::Ok)
            return opened;
        for (WaveInHeader& h : m_headers) {
            EXPECT_EQ(m_in.Prepare(h), WaveInResult::Ok);
            EXPECT_EQ(m_in.Add(h), WaveInResult::Ok);
        }
        return m_in.Start();
    }

    std::vector<Block> Blocks() const {
        std::lock_guard lock(m_mutex);
        return m_blocks;
    }
    std::size_t Count() const {
        std::lock_guard lock(m_mutex);
        return m_blocks.size();
    }
    void Hold(bool on) {
        std::lock_guard lock(m_mutex);
        m_hold = on;
    }
    std::vector<WaveInHeader>& Headers() { return m_headers; }

  private:
    void OnBlock(WaveInHeader& h) {
        Block block;
        block.values.resize(h.bytesRecorded / 2);
        std::memcpy(block.values.data(), h.data, block.values.size() * 2);
        block.stampMs = h.stampMs;
        bool hold = false;
        {
            std::lock_guard lock(m_mutex);
            m_blocks.push_back(std::move(block));
            hold = m_hold;
        }
        if (!hold)
            m_in.Add(h);
    }

    WaveIn& m_in;
    std::vector<std::vector<std::byte>> m_storage;
    std::vector<WaveInHeader> m_headers;
    mutable std::mutex m_mutex;
    std::vector<Block> m_blocks;
    bool m_hold = false;
};

// Bin (1 to 255) of the largest magnitude of a direct DFT over the first
// 1024 values, taken as the meter takes them (left and right alternating).
int PeakBin(const std::vector<std::int16_t>& values) {
    constexpr int kN = 1024;
    int best = 0;
    double bestMagnitude = -1;
    for (int k = 1; k < 256; ++k) {
        double re = 0, im = 0;
        for (int n = 0; n < kN; ++n) {
            const double angle = 2 * M_PI * k * n / kN;
            re += values[static_cast<std::size_t>(n)] * std::cos(angle);
            im -= values[static_cast<std::size_t>(n)] * std::sin(angle);
        }
        const double magnitude = re * re + im * im;
        if (magnitude > bestMagnitude) {
            bestMagnitude = magnitude;
            best = k;
        }
    }
    return best;
}

std::vector<Block> Loud(const std::vector<Block>& blocks) {
    std::vector<Block> loud;
    for (const Block& b : blocks) {
        if (!b.Silent())
            loud.push_back(b);
    }
    return loud;
}

TEST(OutputTapWaveIn, A440HzTrackGivesBlocksWhoseSpectrumPeaksAtBin5) {
    auto device = CreateMediaDevice();
    auto in = CreateOutputTapWaveIn(*device);
    Collector collector(*in);
    ASSERT_EQ(collector.Start(), WaveInResult::Ok);
    ASSERT_TRUE(device->Open(MediaFixture("a440.wav"), false).ok());
    ASSERT_TRUE(device->Play(false).ok());
    ASSERT_TRUE(PumpUntil([&] { return Loud(collector.Blocks()).size() >= 8; }, 5000));
    EXPECT_EQ(in->Close(), WaveInResult::Ok);

    const std::vector<Block> loud = Loud(collector.Blocks());
    for (const Block& b : loud) {
        ASSERT_EQ(b.values.size(), kValues);
        EXPECT_EQ(PeakBin(b.values), 5);
    }
    // Stamps: the time each block is heard, in order.
    const std::vector<Block> all = collector.Blocks();
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LE(all[i - 1].stampMs, all[i].stampMs);
}

TEST(OutputTapWaveIn, SilenceBlocksWhileNothingPlays) {
    auto device = CreateMediaDevice();
    auto in = CreateOutputTapWaveIn(*device);
    Collector collector(*in);
    ASSERT_EQ(collector.Start(), WaveInResult::Ok);
    ASSERT_TRUE(PumpUntil([&] { return collector.Count() >= 4; }, 5000));
    in->Close();
    for (const Block& b : collector.Blocks()) {
        EXPECT_EQ(b.values.size(), kValues);
        EXPECT_TRUE(b.Silent());
    }
}

// Plays sweep.wav through SDL's disk driver until `ms` of it have been
// played, with a tap consumer when `tap` is set; returns what the output
// received, and the blocks.
std::vector<std::int16_t> PlayToDisk(bool tap, int ms, std::vector<Block>* blocks) {
    test::TempDir dir;
    const std::string out = dir.File("out.raw");
    {
        test::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        test::ScopedEnv target("SDL_DISKAUDIOFILE", out);
        auto device = CreateMediaDevice();
        std::unique_ptr<WaveIn> in;
        std::unique_ptr<Collector> collector;
        if (tap) {
            in = CreateOutputTapWaveIn(*device);
            collector = std::make_unique<Collector>(*in);
            EXPECT_EQ(collector->Start(), WaveInResult::Ok);
        }
        EXPECT_TRUE(device->Open(MediaFixture("sweep.wav"), false).ok());
        PumpFor(100);  // the decoder fills its ring, so playing starts without an underrun
        EXPECT_TRUE(device->Play(false).ok());
        // However slow the machine; a generous bound only so a hang fails.
        EXPECT_TRUE(PumpUntil([&] { return device->PositionMs() >= ms; }, 60000));
        if (in) {
            in->Close();
            *blocks = collector->Blocks();
        }
    }
    const std::string bytes = test::ReadAll(out);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The sound without its silent samples. Where the output waited for the
// decoder (a loaded machine) it wrote silence, at places that differ from
// run to run; a tap that changed or lost sound still shows.
std::vector<std::int16_t> Sounding(std::vector<std::int16_t> samples) {
    samples.erase(std::remove(samples.begin(), samples.end(), 0), samples.end());
    return samples;
}

TEST(OutputTapWaveIn, BlocksAreRunsOfTheOutputInOrderAndTheOutputIsUntouched) {
    std::vector<Block> blocks;
    const auto tapped = PlayToDisk(true, 600, &blocks);
    const auto plain = Sounding(PlayToDisk(false, 600, nullptr));
    const auto heard = Sounding(tapped);
    const std::size_t common = std::min(heard.size(), plain.size());
    ASSERT_GT(common, 44100u / 2);  // a quarter of a second at least
    EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(common),
                           plain.begin()));

    // Each block (the sweep makes every run unique) lies in the output, each
    // after the one before.
    const std::vector<Block> loud = Loud(blocks);
    ASSERT_GE(loud.size(), 4u);
    std::size_t from = 0;
    for (const Block& b : loud) {
        const auto at = std::search(tapped.begin() + static_cast<std::ptrdiff_t>(from),
                                    tapped.end(), b.values.begin(), b.values.end());
        ASSERT_NE(at, tapped.end()) << "a block that is not a run of the output";
        const auto offset = static_cast<std::size_t>(at - tapped.begin());
        EXPECT_EQ(offset % 2, 0u) << "a block that starts inside a frame";
        from = offset + b.values.size();
    }
}

TEST(OutputTapWaveIn, AConsumerHoldingEveryBlockLosesSoundInsteadOfQueueingIt) {
    auto device = CreateMediaDevice();
    auto in = CreateOutputTapWaveIn(*device);
    Collector collector(*in, 2);
    collector.Hold(true);
    ASSERT_EQ(collector.Start(), WaveInResult::Ok);
    ASSERT_TRUE(device->Open(MediaFixture("sweep.wav"), false).ok());
    ASSERT_TRUE(device->Play(false).ok());
    ASSERT_TRUE(PumpUntil([&] { return collector.Count() == 2; }, 5000));
    // Both blocks held: nothing comes, while the music plays on.
    QElapsedTimer held;
    held.start();
    PumpFor(500);
    // Waited for rather than assumed of those 500 ms: on a loaded machine
    // the output may have waited for the decoder.
    EXPECT_TRUE(PumpUntil([&] { return device->PositionMs() > 400; }, 60000));
    EXPECT_EQ(collector.Count(), 2u);
    const std::int64_t lastStamp = collector.Blocks().back().stampMs;
    for (WaveInHeader& h : collector.Headers())
        EXPECT_EQ(in->Unprepare(h), WaveInResult::Ok);  // returned, so not held

    // Handed back: the next block is what is heard now, not what played
    // while the blocks were held.
    collector.Hold(false);
    for (WaveInHeader& h : collector.Headers()) {
        ASSERT_EQ(in->Prepare(h), WaveInResult::Ok);
        ASSERT_EQ(in->Add(h), WaveInResult::Ok);
    }
    ASSERT_TRUE(PumpUntil([&] { return collector.Count() > 2; }, 5000));
    EXPECT_GE(collector.Blocks()[2].stampMs, lastStamp + held.elapsed() - 100);
}

TEST(OutputTapWaveIn, UnprepareSaysStillPlayingForHeldBlocksAndCloseReturnsThem) {
    auto device = CreateMediaDevice();
    auto in = CreateOutputTapWaveIn(*device);
    std::vector<std::byte> storage(kWaveInBlockBytes * 3);
    std::vector<WaveInHeader> headers(3);
    for (std::size_t i = 0; i < headers.size(); ++i)
        headers[i].data = storage.data() + i * kWaveInBlockBytes;

    EXPECT_EQ(in->Prepare(headers[0]), WaveInResult::NotOpen);
    // A handler that takes its time: Close waits for it, then returns.
    std::mutex mutex;
    int calls = 0;
    ASSERT_EQ(in->Open([&](WaveInHeader&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::lock_guard lock(mutex);
        ++calls;
    }),
              WaveInResult::Ok);
    EXPECT_EQ(in->Add(headers[0]), WaveInResult::Unprepared);
    for (WaveInHeader& h : headers) {
        ASSERT_EQ(in->Prepare(h), WaveInResult::Ok);
        ASSERT_EQ(in->Add(h), WaveInResult::Ok);
        EXPECT_EQ(in->Unprepare(h), WaveInResult::StillPlaying);
    }
    ASSERT_EQ(in->Start(), WaveInResult::Ok);
    ASSERT_TRUE(PumpUntil(
        [&] {
            std::lock_guard lock(mutex);
            return calls >= 1;
        },
        5000));
    EXPECT_EQ(in->Close(), WaveInResult::Ok);
    for (WaveInHeader& h : headers) {
        EXPECT_TRUE(h.done);
        EXPECT_FALSE(h.inQueue);
        EXPECT_EQ(in->Unprepare(h), WaveInResult::Ok);
    }
    EXPECT_EQ(headers.back().bytesRecorded, 0u);  // returned unfilled
    EXPECT_EQ(in->Close(), WaveInResult::NotOpen);
}

TEST(OutputTapWaveIn, NeedsTheRealDeviceAndSaysSo) {
    FakeMediaDevice fake;
    auto in = CreateOutputTapWaveIn(fake);
    EXPECT_EQ(in->Open([](WaveInHeader&) {}), WaveInResult::NoDevice);
    EXPECT_FALSE(WaveIn::ErrorText(WaveInResult::NoDevice).empty());
    // The variable chooses the recording device instead (SDL's dummy driver
    // records silence).
    test::ScopedEnv source("SONARI_METER_SOURCE", "input");
    auto input = CreateMeterWaveIn(fake);
    EXPECT_EQ(input->Open([](WaveInHeader&) {}), WaveInResult::Ok);
    EXPECT_EQ(input->Close(), WaveInResult::Ok);
}

TEST(CaptureWaveIn, RecordsTheDefaultInputInBlocks) {
    // SDL's disk driver records from a file: 440 Hz in both channels.
    test::TempDir dir;
    std::vector<std::int16_t> sound(std::size_t{44100} * 2 * 2);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const std::size_t frame = i / 2;  // both channels of a frame alike
        sound[i] = static_cast<std::int16_t>(
            8000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(frame) / 44100.0));
    }
    const std::string recorded = dir.Write(
        "in.raw", std::string_view(reinterpret_cast<const char*>(sound.data()), sound.size() * 2));
    test::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    test::ScopedEnv input("SDL_DISKAUDIOFILEIN", recorded);
    auto in = CreateCaptureWaveIn();
    Collector collector(*in);
    ASSERT_EQ(collector.Start(), WaveInResult::Ok);
    ASSERT_TRUE(PumpUntil([&] { return Loud(collector.Blocks()).size() >= 4; }, 5000));
    in->Close();
    for (const Block& b : Loud(collector.Blocks())) {
        ASSERT_EQ(b.values.size(), kValues);
        EXPECT_EQ(PeakBin(b.values), 5);
    }
}

}  // namespace
}  // namespace sonari
