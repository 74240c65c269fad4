/*
 * Every property setter goes through Update, which applies the change under the canvas lock and,
 * for colours and the style, repaints the background. RenderBuffer draws a captured block into the
 * same image under that lock. After each change to the image, Changed calls the drawn handler
 * outside the lock, so the handler may take the lock again; the widget's paint does so through
 * WithImage.
 */
#include "meter/sky_meter.h"

#include <chrono>
#include <utility>

#include "meter/meter_canvas.h"
#include "meter/meter_render.h"

namespace sonari {
namespace {

// Steady-clock milliseconds cut to 32 bits. The value wraps, but RenderBuffer's unsigned
// subtraction still gives the right gap across the wrap.
std::uint32_t SteadyTicks() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

// Starts with a 200×100 image and a ring of two headers. Both FFT arrays hold kMeterValues entries
// and are never reallocated.
SkyMeter::SkyMeter()
    : m_ticks(SteadyTicks),
      m_ring(2),
      m_image(200, 100, QImage::Format_RGB32),
      m_fftIn(new TComplex[kMeterValues]),
      m_fftOut(new TComplex[kMeterValues]) {
    Paint();
}

SkyMeter::~SkyMeter() {
    SetActive(false);
}

template <typename Apply>
void SkyMeter::Update(Apply apply, bool repaint) {
    bool changed = false;
    {
        std::lock_guard lock(m_canvasLock);
        // apply answers whether the setting changed. A value that is rejected or equal to the
        // current one neither repaints nor notifies.
        changed = apply(m_settings);
        if (changed && repaint) {
            MeterCanvas canvas(m_image);
            canvas.Rectangle(0, 0, canvas.Width(), canvas.Height(), m_settings.BorderColor,
                             m_settings.Color);
        }
    }
    if (changed && repaint)
        Changed();
}

void SkyMeter::SetColor(QRgb colour) {
    // std::exchange returns the old colour, so the lambda is true only when the new colour differs
    // from it.
    Update([&](MeterSettings& s) { return std::exchange(s.Color, colour) != colour; }, true);
}
void SkyMeter::SetBorderColor(QRgb colour) {
    Update([&](MeterSettings& s) { return std::exchange(s.BorderColor, colour) != colour; }, true);
}
void SkyMeter::SetForeColor(QRgb colour) {
    Update([&](MeterSettings& s) { return std::exchange(s.ForeColor, colour) != colour; }, true);
}
void SkyMeter::SetAMStyle(TSkyAMStyle style) {
    Update([&](MeterSettings& s) { return std::exchange(s.AMStyle, style) != style; }, true);
}
void SkyMeter::SetWaitTick(std::uint32_t ms) {
    // These always report a change, but with repaint false Update only stores the value.
    Update([&](MeterSettings& s) { return (s.WaitTick = ms, true); }, false);
}
void SkyMeter::SetDataStep(int value) {
    Update([&](MeterSettings& s) { return s.SetDataStep(value); }, false);
}
void SkyMeter::SetDataScale(int value) {
    Update([&](MeterSettings& s) { return s.SetDataScale(value); }, false);
}
void SkyMeter::SetMixTime(int value) {
    Update([&](MeterSettings& s) { return s.SetMixTime(value); }, false);
}
void SkyMeter::SetWaveMode(TSkyWaveMode mode) {
    Update([&](MeterSettings& s) { return (s.WaveMode = mode, true); }, false);
}
void SkyMeter::SetRedial(bool value) {
    Update([&](MeterSettings& s) { return (s.Redial = value, true); }, false);
}
void SkyMeter::SetAutoFit(bool value) {
    Update([&](MeterSettings& s) { return (s.AutoFit = value, true); }, false);
}
void SkyMeter::SetFreqWidth(int value) {
    Update([&](MeterSettings& s) { return s.SetFreqWidth(value); }, false);
}
void SkyMeter::SetFreqSpace(int value) {
    Update([&](MeterSettings& s) { return s.SetFreqSpace(value); }, false);
}

void SkyMeter::Resize(int width, int height) {
    {
        std::lock_guard lock(m_canvasLock);
        // At the same size the image and what was drawn on it stay as they were, and nothing is
        // notified.
        if (m_image.width() == width && m_image.height() == height)
            return;
        // A negative width or height becomes zero.
        m_image = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
        MeterCanvas canvas(m_image);
        canvas.Rectangle(0, 0, canvas.Width(), canvas.Height(), m_settings.BorderColor,
                         m_settings.Color);
    }
    Changed();
}

int SkyMeter::Width() const {
    std::lock_guard lock(m_canvasLock);
    return m_image.width();
}
int SkyMeter::Height() const {
    std::lock_guard lock(m_canvasLock);
    return m_image.height();
}

void SkyMeter::Paint() {
    {
        std::lock_guard lock(m_canvasLock);
        MeterCanvas canvas(m_image);
        canvas.Rectangle(0, 0, canvas.Width(), canvas.Height(), m_settings.BorderColor,
                         m_settings.Color);
    }
    Changed();
}

void SkyMeter::WithImage(const std::function<void(const QImage&)>& use) const {
    std::lock_guard lock(m_canvasLock);
    use(m_image);
}

void SkyMeter::Changed() {
    if (m_drawn)
        m_drawn();
}

void SkyMeter::RenderBuffer(const std::byte* block) {
    if (!m_active.load() || !m_visible.load())
        return;
    {
        std::lock_guard lock(m_canvasLock);
        const MeterSettings& s = m_settings;
        if (!m_realTime.load()) {
            const std::uint32_t now = m_ticks();
            // Skips the block when fewer than WaitTick ms have passed since the last drawing; e.g.
            // WaitTick 40, last draw at 1000, now 1030: the gap is 30, so the block is skipped.
            if (now - m_lastDraw < s.WaitTick)
                return;
            m_lastDraw = now;
        }
        MeterCanvas canvas(m_image);
        if (m_mixCounter == 0)
            canvas.Rectangle(0, 0, canvas.Width(), canvas.Height(), s.BorderColor, s.Color);
        // With MixTime n the background is cleared only every nth drawing, so n drawings overlay.
        // For n = 3 the counter runs 0 (clear), 1, 2, 0 (clear). With MixTime 0 every drawing
        // clears.
        m_mixCounter = s.MixTime != 0 ? (m_mixCounter + 1) % s.MixTime : 0;

        MeterValues values;
        ReadMeterValues(block, values);
        if (s.AMStyle == TSkyAMStyle::smsSpectrum) {
            DrawSpectrum(canvas, s, values, m_fftIn.get(), m_fftOut.get());
        } else {
            std::optional<std::uint32_t> volume;
            // Without AutoFit or a volume source, volume stays empty for DrawWaveform.
            if (s.AutoFit && m_volume)
                volume = m_volume();
            DrawWaveform(canvas, s, values, volume);
        }
    }
    // Reached only when a block was drawn; the early returns above notify nothing.
    Changed();
}

}  // namespace sonari
