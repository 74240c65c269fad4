// The meter's capture over a fake WaveIn: the ring, the throttle, MixTime,
// a hidden meter, failed starts and a stop while the device holds blocks.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "meter/meter_render.h"
#include "meter/sky_meter.h"
#include "platform/fake/fake_wave_in.h"

namespace sonari {
namespace {

// ForeRows looks for this exact colour, which is set as the meter's foreground.
constexpr QRgb kFore = 0xFF9DEEA4;

// Forwards to a FakeWaveIn the test keeps, so it can be read after the
// meter let go of its WaveIn.
class Forwarding : public WaveIn {
  public:
    // With failAdd set, Add reports Unprepared without reaching the fake, so start fails when
    // blocks are queued, after Open and Prepare have succeeded.
    Forwarding(FakeWaveIn& fake, bool failAdd) : m_fake(fake), m_failAdd(failAdd) {}
    WaveInResult Open(BlockHandler handler) override { return m_fake.Open(std::move(handler)); }
    WaveInResult Prepare(WaveInHeader& h) override { return m_fake.Prepare(h); }
    WaveInResult Add(WaveInHeader& h) override {
        return m_failAdd ? WaveInResult::Unprepared : m_fake.Add(h);
    }
    WaveInResult Start() override { return m_fake.Start(); }
    WaveInResult Unprepare(WaveInHeader& h) override { return m_fake.Unprepare(h); }
    WaveInResult Close() override { return m_fake.Close(); }

  private:
    FakeWaveIn& m_fake;
    bool m_failAdd;
};

// The meter's clock is `ticks`, which only Deliver moves forward, so the throttle depends on the
// blocks alone and not on real time.
struct Rig {
    Rig() {
        meter.SetWaveInFactory([this]() -> std::unique_ptr<WaveIn> {
            ++opened;
            return std::make_unique<Forwarding>(wave, failAdd);
        });
        meter.SetTickSource([this] { return ticks; });
        meter.SetDrawnHandler([this] { ++changes; });
        meter.Resize(100, 100);
        meter.SetForeColor(kFore);
        meter.SetWaveMode(TSkyWaveMode::svmDot);
        meter.SetDataScale(32768);
    }
    // One block whose values are all `value`, 23 ms after the last.
    bool Deliver(std::int16_t value = 0) {
        ticks += 23;
        const std::vector<std::int16_t> block(2048, value);
        return wave.Deliver(block);
    }
    // Returns the number of drawings since the last call and resets the count.
    int Drawings() {
        const int count = changes;
        changes = 0;
        return count;
    }
    std::set<int> ForeRows() const {
        std::set<int> rows;
        meter.WithImage([&rows](const QImage& image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == kFore)
                        rows.insert(y);
        });
        return rows;
    }

    FakeWaveIn wave;
    bool failAdd = false;
    int opened = 0;
    // This value is 256 below 2^32, so the tick count wraps during the 12th delivery (12·23 =
    // 276), and timing must survive the wrap.
    std::uint32_t ticks = 0xFFFFFF00u;  // wraps around during the tests
    int changes = 0;
    // Members are destroyed in reverse order, so the meter stops capture while `wave` still
    // exists.
    SkyMeter meter;  // declared last: stops before the fake goes
};

TEST(MeterCapture, StartHandsTheRingOverStopAndDestructionTakeItBack) {
    FakeWaveIn* wave = nullptr;
    {
        Rig rig;
        wave = &rig.wave;
        rig.meter.SetActive(true);
        EXPECT_TRUE(rig.meter.Active());
        EXPECT_TRUE(rig.wave.IsStarted());
        // The default ring of two blocks is handed to the device on start.
        EXPECT_EQ(rig.wave.Held(), 2u);
        // Twenty deliveries through a ring of two only work if each block is queued again after it
        // is handled.
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(rig.Deliver()) << "the ring keeps going, block " << i;
        rig.meter.SetActive(false);
        EXPECT_FALSE(rig.meter.Active());
        EXPECT_FALSE(rig.wave.IsOpen());
        EXPECT_FALSE(rig.Deliver());

        rig.meter.SetActive(true);
        // A restart creates a fresh WaveIn through the factory rather than reusing the closed one.
        EXPECT_EQ(rig.opened, 2);
        EXPECT_TRUE(rig.Deliver());
    }
    (void)wave;  // destruction stopped the capture before the fake went
}

TEST(MeterCapture, WaitTickThrottlesUnlessRealTime) {
    Rig rig;
    rig.meter.SetActive(true);
    rig.Drawings();
    // Blocks 23 ms apart, drawings at least 40 ms apart: every second block.
    for (int i = 0; i < 8; ++i)
        rig.Deliver();
    EXPECT_EQ(rig.Drawings(), 4);
    rig.meter.SetWaitTick(0);
    for (int i = 0; i < 8; ++i)
        rig.Deliver();
    EXPECT_EQ(rig.Drawings(), 8);
    rig.meter.SetWaitTick(1000000);
    rig.meter.SetRealTime(true);
    for (int i = 0; i < 8; ++i)
        rig.Deliver();
    EXPECT_EQ(rig.Drawings(), 8);
}

TEST(MeterCapture, MixTimeClearsEveryNthDrawing) {
    // With MixTime 0 or 1 every drawing clears first, so only the latest row stays. With 3, clears
    // come at drawings 1, 4 and 7. Row example: value 21000 gives 21000·50/32768 = 32, so row 18.
    for (int mix : {0, 1, 3}) {
        Rig rig;
        rig.meter.SetMixTime(mix);
        rig.meter.SetRealTime(true);
        rig.meter.SetActive(true);
        std::set<int> expected;
        for (int n = 1; n <= 7; ++n) {
            const auto value = static_cast<std::int16_t>(3000 * n);
            rig.Deliver(value);
            if (mix <= 1 || (n - 1) % mix == 0)
                expected.clear();
            expected.insert(50 - (value * 50) / 32768);
            EXPECT_EQ(rig.ForeRows(), expected) << "MixTime " << mix << ", drawing " << n;
        }
    }
}

TEST(MeterCapture, AHiddenMeterKeepsCapturingAndDrawsNothing) {
    Rig rig;
    rig.meter.SetRealTime(true);
    // The meter is hidden before start, so capture begins with no drawing at all.
    rig.meter.SetVisible(false);
    rig.meter.SetActive(true);
    rig.Drawings();
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(rig.Deliver(8000));
    EXPECT_EQ(rig.Drawings(), 0);
    EXPECT_TRUE(rig.ForeRows().empty());
    rig.meter.SetVisible(true);
    rig.Deliver(8000);
    EXPECT_EQ(rig.Drawings(), 1);
}

TEST(MeterCapture, AFailedStartLeavesTheMeterStillWithItsReason) {
    {
        // Without a WaveIn factory the start fails at once and an error text is left.
        SkyMeter meter;  // no source at all
        meter.SetActive(true);
        EXPECT_FALSE(meter.Active());
        EXPECT_EQ(meter.ErrorMsg(), "无法打开录音设备。");
    }
    Rig rig;
    rig.failAdd = true;
    rig.meter.SetActive(true);
    EXPECT_FALSE(rig.meter.Active());
    EXPECT_EQ(rig.meter.ErrorMsg(), "缓冲区没有准备好。");
    // After a failed queue the WaveIn that was already opened is closed again.
    EXPECT_FALSE(rig.wave.IsOpen());
}

TEST(MeterCapture, StopEndsWhileTheDeviceNeverGivesBlocksBack) {
    Rig rig;
    rig.meter.SetActive(true);
    // From here the fake never returns blocks, yet the stop must still finish, with no blocks held
    // and the device closed.
    rig.wave.holdBlocks = true;
    rig.meter.SetActive(false);
    EXPECT_FALSE(rig.meter.Active());
    EXPECT_FALSE(rig.wave.IsOpen());
    EXPECT_EQ(rig.wave.Held(), 0u);
}

TEST(MeterCapture, BuffersRangeAndARestartWithTheNewRing) {
    Rig rig;
    // 0, 65 and −1 all fall outside the accepted range and are ignored, so the default of 2 stays.
    for (int bad : {0, 65, -1})
        rig.meter.SetBuffers(bad);
    EXPECT_EQ(rig.meter.Buffers(), 2);
    rig.meter.SetActive(true);
    // Changing the ring size while active restarts capture: a second WaveIn is opened, and it
    // holds the four new blocks.
    rig.meter.SetBuffers(4);
    EXPECT_EQ(rig.meter.Buffers(), 4);
    EXPECT_TRUE(rig.meter.Active());
    EXPECT_EQ(rig.opened, 2);
    EXPECT_EQ(rig.wave.Held(), 4u);
    rig.meter.SetBuffers(4);  // the same value: no restart
    EXPECT_EQ(rig.opened, 2);
}

TEST(MeterProperties, ColoursAndStyleRepaintOnlyWhenTheyChange) {
    Rig rig;
    rig.Drawings();
    // These calls set values the meter already has, so they cause no redraw.
    rig.meter.SetForeColor(kFore);
    rig.meter.SetAMStyle(TSkyAMStyle::smsOscillograph);
    EXPECT_EQ(rig.Drawings(), 0);
    rig.meter.SetBorderColor(qRgb(1, 2, 3));
    EXPECT_EQ(rig.Drawings(), 1);
    // The border colour is drawn at opposite corners, while the interior stays black.
    rig.meter.WithImage([](const QImage& image) {
        EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3));
        EXPECT_EQ(image.pixel(99, 99), qRgb(1, 2, 3));
        EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));
    });
}

}  // namespace
}  // namespace sonari
