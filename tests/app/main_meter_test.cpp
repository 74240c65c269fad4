// The main window's meter: its settings, the click and double click, and
// both meters following playback.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "meter/audio_pop.h"
#include "meter/sky_audio_meter.h"
#include "meter/vision.h"
#include "platform/fake/fake_wave_in.h"
#include "window_harness.h"

namespace sonari {
namespace {

struct MainMeterTest : ::testing::Test {
    // Each test gets a fresh harness. createWaveIn is replaced before anything plays, so each
    // capture source the app creates is a FakeWaveIn, recorded in waves in creation order.
    // Ownership passes to the caller through the unique_ptr, and waves only observes. One playable
    // entry is added so Play has something to start.
    MainMeterTest() {
        h.services.createWaveIn = [this]() -> std::unique_ptr<WaveIn> {
            auto wave = std::make_unique<FakeWaveIn>();
            waves.push_back(wave.get());
            return wave;
        };
        h.AddPlayable({"/m/a.mp3"});
    }
    TSkyAudioMeter& meter() { return *h.main().SkyAudioMeter1; }
    TVision& vision() { return *h.app->Windows().Vision; }
    // Selects row 0, presses the play button, then pumps events so that work queued by the start
    // has run before the checks.
    void Play() {
        h.list().SetCurrentIndex(0);
        h.main().btn1Click();
        h.Pump();
    }

    test::WindowHarness h;
    std::vector<FakeWaveIn*> waves;
};

TEST_F(MainMeterTest, StartsWithItsDesignedSettings) {
    const MeterSettings& s = meter().Settings();
    EXPECT_EQ(meter().geometry(), QRect(12, 30, 107, 44));
    EXPECT_EQ(s.Color, qRgb(238, 238, 238));
    EXPECT_EQ(s.BorderColor, qRgb(238, 238, 238));
    EXPECT_EQ(s.ForeColor, qRgb(128, 128, 128));
    EXPECT_EQ(s.DataScale, 32768);
    EXPECT_EQ(s.WaveMode, TSkyWaveMode::svmDot);
    EXPECT_TRUE(s.Redial);
    EXPECT_EQ(s.AMStyle, TSkyAMStyle::smsSpectrum);
    EXPECT_EQ(s.FreqWidth, 2);
    EXPECT_EQ(s.FreqSpace, 1);
    EXPECT_EQ(meter().toolTip(), "单机切换效果\n双击全屏显示\n右击自定义");
    EXPECT_EQ(meter().PopupMenu(), h.main().AudioPop);
    EXPECT_FALSE(meter().Active());
    // The full-screen Vision window's meter, am2, has settings of its own, distinct from the main
    // meter's.
    const MeterSettings& v = vision().am2->Settings();
    EXPECT_EQ(v.WaveMode, TSkyWaveMode::svmNubby);
    EXPECT_EQ(v.FreqWidth, 15);
    EXPECT_EQ(v.ForeColor, qRgb(157, 238, 164));
}

TEST_F(MainMeterTest, BothMetersFollowPlayPauseResumeAndStop) {
    Play();
    EXPECT_TRUE(meter().Active());
    EXPECT_TRUE(vision().am2->Active());
    // Playback creates exactly two capture sources; only the first is checked as started. Pause
    // (btn2), resume (btn1) and stop (btn3) must switch both meters together.
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_TRUE(waves[0]->IsStarted());
    h.main().btn2Click();
    EXPECT_FALSE(meter().Active());
    EXPECT_FALSE(vision().am2->Active());
    h.main().btn1Click();  // resume
    EXPECT_TRUE(meter().Active());
    EXPECT_TRUE(vision().am2->Active());
    h.main().btn3Click();
    EXPECT_FALSE(meter().Active());
    EXPECT_FALSE(vision().am2->Active());
}

TEST_F(MainMeterTest, WithoutACaptureSourceTheMeterStaysStill) {
    // With no factory there is nothing to capture from. Playing still starts, but the meter stays
    // inactive and holds a non-empty error message.
    h.services.createWaveIn = nullptr;
    Play();
    EXPECT_FALSE(meter().Active());
    EXPECT_FALSE(meter().Meter().ErrorMsg().empty());
}

TEST_F(MainMeterTest, DoubleClickTogglesThenOpensFullScreenOnlyWhilePlaying) {
    // Stopped: the first click of the double click toggles, nothing opens.
    emit meter().Click();
    emit meter().DblClick();
    EXPECT_EQ(meter().AMStyle(), TSkyAMStyle::smsOscillograph);
    EXPECT_TRUE(h.main().AudioPop->actions()[1]->isChecked());  // N38
    EXPECT_FALSE(vision().isVisible());

    Play();
    // While playing, the same pair turns the style back to spectrum and opens Vision. Vision's
    // meter takes the same style and its ppfx item is checked. N1Click then closes it.
    emit meter().Click();
    emit meter().DblClick();
    EXPECT_EQ(meter().AMStyle(), TSkyAMStyle::smsSpectrum);
    EXPECT_TRUE(vision().isVisible());
    EXPECT_EQ(vision().am2->AMStyle(), TSkyAMStyle::smsSpectrum);
    EXPECT_TRUE(vision().ppfx->isChecked());
    vision().N1Click();
    EXPECT_FALSE(vision().isVisible());
}

}  // namespace
}  // namespace sonari
