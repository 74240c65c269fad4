// The meter on the player's own output: the real device plays a 440 Hz
// fixture (SDL's dummy driver) and the meter, fed by the output tap, draws
// its spectrum with the peak at bar 5 (440 / 86.1 Hz).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "meter/sky_meter.h"
#include "platform/media_device.h"
#include "platform/wave_in.h"
#include "support/pump.h"

namespace sonari {
namespace {

std::string Fixture(const char* name) {
    const char* dir = std::getenv("SONARI_MEDIA_FIXTURES");
    return std::string(dir ? dir : ".") + "/" + name;
}

// The tallest bar of 1..255 and its height, on a meter with 1-pixel bars.
std::pair<int, int> Peak(const SkyMeter& meter) {
    std::pair<int, int> peak{0, 0};
    meter.WithImage([&peak](const QImage& image) {
        for (int bar = 1; bar < 256 && bar < image.width(); ++bar) {
            int height = 0;
            for (int y = 0; y < image.height(); ++y)
                height += image.pixel(bar, y) == qRgb(0, 255, 255);
            if (height > peak.second)
                peak = {bar, height};
        }
    });
    return peak;
}

TEST(MeterOnTheOutput, A440HzTrackPeaksAtBar5AndAHiddenMeterDrawsNothing) {
    auto device = CreateMediaDevice();
    SkyMeter meter;
    meter.SetWaveInFactory([&device] { return CreateOutputTapWaveIn(*device); });
    std::atomic<int> drawn{0};
    meter.SetDrawnHandler([&drawn] { ++drawn; });
    meter.Resize(256, 1000);
    meter.SetAMStyle(TSkyAMStyle::smsSpectrum);
    meter.SetFreqSpace(0);
    meter.SetActive(true);
    ASSERT_TRUE(meter.Active()) << meter.ErrorMsg();
    ASSERT_TRUE(device->Open(Fixture("a440.wav"), false).ok());
    ASSERT_TRUE(device->Play(false).ok());

    EXPECT_TRUE(test::PumpUntil([&] { return Peak(meter).second > 20; }, 5000));
    EXPECT_EQ(Peak(meter).first, 5);

    meter.SetVisible(false);
    test::PumpFor(60);  // a drawing under way when it was hidden
    drawn = 0;
    test::PumpFor(300);
    EXPECT_EQ(drawn.load(), 0);
    meter.SetVisible(true);
    EXPECT_TRUE(test::PumpUntil([&] { return drawn.load() > 0; }, 2000));

    meter.SetActive(false);  // returns with the blocks back
    EXPECT_FALSE(meter.Active());
    device->Close();
}

}  // namespace
}  // namespace sonari
