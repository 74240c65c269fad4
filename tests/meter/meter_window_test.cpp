// The meter control, its settings menu and the full-screen window on the
// offscreen platform, fed by a fake WaveIn.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <memory>
#include <optional>

#include "meter/audio_pop.h"
#include "meter/meter_host.h"
#include "meter/sky_audio_meter.h"
#include "meter/vision.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_screen.h"
#include "platform/fake/fake_wave_in.h"
#include "support/pump.h"

namespace sonari {
namespace {

// A meter fed by a FakeWaveIn that the test watches.
struct Fed {
    // Every WaveIn the meter creates is a Watched fake. Creating one resets the shared flag, and
    // its destructor records whether it was closed. The shared_ptr keeps the flag alive after the
    // fake is destroyed.
    explicit Fed(TSkyAudioMeter& meter) {
        meter.Meter().SetWaveInFactory([this]() -> std::unique_ptr<WaveIn> {
            auto wave = std::make_unique<Watched>(released);
            last = wave.get();
            return wave;
        });
    }
    // Closed, whether the meter still holds it or has let it go.
    bool LastClosed() const { return released->has_value() ? **released : !last->IsOpen(); }

    FakeWaveIn* last = nullptr;  // the meter owns it: use only while it holds it
    // Set when the meter lets the last one go: whether it was closed then.
    std::shared_ptr<std::optional<bool>> released = std::make_shared<std::optional<bool>>();

  private:
    struct Watched : FakeWaveIn {
        explicit Watched(std::shared_ptr<std::optional<bool>> out) : m_out(std::move(out)) {
            m_out->reset();
        }
        ~Watched() override { *m_out = !IsOpen(); }
        std::shared_ptr<std::optional<bool>> m_out;
    };
};

// Press and double-click events carry the left button as held, while a release carries none.
// sendEvent delivers each event synchronously.
void Mouse(QWidget& w, QEvent::Type type) {
    const QPointF at(5, 5);
    QMouseEvent event(type, at, w.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

TEST(SkyAudioMeterControl, ClickAndDoubleClickAreRaisedOnceEach) {
    TSkyAudioMeter meter;
    meter.show();
    int clicks = 0, doubles = 0;
    QObject::connect(&meter, &TSkyAudioMeter::Click, [&] { ++clicks; });
    QObject::connect(&meter, &TSkyAudioMeter::DblClick, [&] { ++doubles; });
    // A double click arrives as its own event type after a full click. The control must raise
    // Click once and DblClick once, with no second Click.
    Mouse(meter, QEvent::MouseButtonPress);
    Mouse(meter, QEvent::MouseButtonRelease);
    Mouse(meter, QEvent::MouseButtonDblClick);
    Mouse(meter, QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
    // Focus is checked loosely: either the control took focus, or no widget holds focus on this
    // platform.
    EXPECT_TRUE(meter.hasFocus() || !QApplication::focusWidget());
}

TEST(SkyAudioMeterControl, PaintsTheBlocksItDrawsAndNothingWhileHidden) {
    TSkyAudioMeter meter;
    meter.resize(107, 44);
    meter.SetAMStyle(TSkyAMStyle::smsSpectrum);
    meter.Meter().SetRealTime(true);
    Fed fed(meter);
    meter.SetActive(true);
    ASSERT_TRUE(meter.Active());
    const std::vector<std::int16_t> silence(2048, 0);
    // The block is accepted, but the control is not shown yet, so nothing may reach its image.
    ASSERT_TRUE(fed.last->Deliver(silence));  // not shown yet: not drawn
    meter.show();
    test::PumpFor(20);
    // Right after showing, only the green background is painted; the earlier block left no trace.
    EXPECT_EQ(meter.grab().toImage().pixel(0, 0), qRgb(0, 128, 0));  // background only
    ASSERT_TRUE(fed.last->Deliver(silence));
    test::PumpFor(20);
    const QImage shown = meter.grab().toImage();
    // Silence draws only bar 0 at full height (as in the render tests), so pixel (0,0) is
    // foreground while the rest stays black.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 255, 255));  // the offset's full first bar
    EXPECT_EQ(shown.pixel(5, 20), qRgb(0, 0, 0));     // nothing else
    meter.Repaint();
    test::PumpFor(20);
    // Repaint clears the image, so the bar drawn from the earlier block is gone.
    EXPECT_EQ(meter.grab().toImage().pixel(1, 20), qRgb(0, 0, 0));  // the bar is gone
    meter.SetActive(false);
    // Stopping the meter must close its WaveIn, whether the meter still holds it or has already
    // destroyed it.
    EXPECT_TRUE(fed.LastClosed());
}

TEST(AudioPopMenu, OneCheckPerGroupAndOnlyItsMeterChanges) {
    QWidget parent;
    // The second meter shares the parent, and its defaults are checked at the end to show the menu
    // changed only the meter it was built for.
    TSkyAudioMeter meter(&parent);
    TSkyAudioMeter other(&parent);
    int fullScreen = 0;
    TAudioPop pop(
        meter, [&] { ++fullScreen; }, &parent);
    EXPECT_TRUE(pop.N37->isChecked() && pop.N43->isChecked() && pop.N210->isChecked() &&
                pop.N111->isChecked() && pop.N22->isChecked());
    EXPECT_FALSE(pop.N38->isChecked());

    // Triggering two actions of the same group leaves only the last one checked and applied, so
    // FreqWidth ends at 3.
    pop.N68->trigger();
    pop.N310->trigger();
    EXPECT_EQ(meter.Settings().FreqWidth, 3);
    for (QAction* item : {pop.N110, pop.N210, pop.N410, pop.N510, pop.N68})
        EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(pop.N310->isChecked());

    pop.N72->trigger();
    EXPECT_EQ(meter.Settings().ForeColor, qRgb(255, 128, 0));
    EXPECT_FALSE(pop.N22->isChecked());
    pop.N41->trigger();
    EXPECT_EQ(meter.Settings().WaveMode, TSkyWaveMode::svmNubby);
    pop.N311->trigger();
    EXPECT_EQ(meter.Settings().FreqSpace, 3);
    EXPECT_EQ(other.Settings().ForeColor, qRgb(0, 255, 255));
    EXPECT_EQ(other.Settings().FreqWidth, 1);

    meter.SetAMStyle(TSkyAMStyle::smsSpectrum);
    // ToggleStyle switches the meter's style and moves the check between the two style actions to
    // match.
    pop.ToggleStyle();
    EXPECT_EQ(meter.AMStyle(), TSkyAMStyle::smsOscillograph);
    EXPECT_TRUE(pop.N38->isChecked() && !pop.N37->isChecked());
    pop.N37->trigger();
    EXPECT_EQ(meter.AMStyle(), TSkyAMStyle::smsSpectrum);
    EXPECT_TRUE(pop.N37->isChecked() && !pop.N38->isChecked());
    // This action calls the full-screen callback given to the menu once.
    pop.N34->trigger();
    EXPECT_EQ(fullScreen, 1);
}

// IsPlaying simply reports the `playing` field.
struct Host : MeterHost {
    bool IsPlaying() const override { return playing; }
    bool playing = false;
};

TEST(VisionWindow, OpensOnlyWhilePlayingFullScreenInTheGivenStyle) {
    Host host;
    FakeDialogs dialogs;
    FakeScreen screen;
    screen.SetGeometry({0, 0, 1280, 800});
    TVision vision(host, dialogs, screen);
    Fed fed(*vision.am2);
    EXPECT_FALSE(vision.ppfx->isChecked() || vision.sbq->isChecked());
    EXPECT_TRUE(vision.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(vision.windowFlags() & Qt::FramelessWindowHint);

    // While not playing, Open does nothing: the window stays hidden and its meter is not started.
    vision.Open(TSkyAMStyle::smsSpectrum);
    EXPECT_FALSE(vision.isVisible());
    EXPECT_FALSE(vision.am2->Active());

    host.playing = true;
    vision.Open(TSkyAMStyle::smsSpectrum);
    EXPECT_TRUE(vision.isVisible());
    EXPECT_EQ(vision.geometry(), QRect(0, 0, 1280, 800));
    EXPECT_TRUE(vision.am2->Active());
    EXPECT_EQ(vision.am2->AMStyle(), TSkyAMStyle::smsSpectrum);
    EXPECT_TRUE(vision.ppfx->isChecked() && !vision.sbq->isChecked());
    // Events are pumped before the size check because the meter reaches the screen size only after
    // the events run.
    test::PumpFor(20);
    EXPECT_EQ(vision.am2->size(), QSize(1280, 800));

    vision.am2Click();
    EXPECT_EQ(vision.am2->AMStyle(), TSkyAMStyle::smsOscillograph);
    EXPECT_TRUE(vision.sbq->isChecked() && !vision.ppfx->isChecked());

    // A cancelled colour dialog keeps the current foreground colour, and a chosen colour replaces
    // it.
    dialogs.QueueColor(std::nullopt);
    vision.N2Click();
    EXPECT_EQ(vision.am2->Settings().ForeColor, qRgb(157, 238, 164));
    dialogs.QueueColor(QColor(10, 20, 30));
    vision.N2Click();
    EXPECT_EQ(vision.am2->Settings().ForeColor, qRgb(10, 20, 30));

    // After hiding, Open only needs to show the window again in the new style, since the meter is
    // still running.
    vision.N1Click();  // closing only hides; the meter runs on
    EXPECT_FALSE(vision.isVisible());
    EXPECT_TRUE(vision.am2->Active());
    vision.Open(TSkyAMStyle::smsOscillograph);
    EXPECT_TRUE(vision.isVisible());
    EXPECT_TRUE(vision.sbq->isChecked());
}

}  // namespace
}  // namespace sonari
