#pragma once
// SkyMeter: the audio meter without its widget. It captures 4096-byte blocks
// through a WaveIn ring and draws each block it has time for (the throttle
// is WaitTick unless RealTime) into its own image: a spectrum or a waveform.
//
// Threads: properties, Paint, Resize and Active run on the UI thread; the
// block handler and RenderBuffer run on the capture thread. The image and
// the drawing settings are guarded by the canvas lock, which the widget
// also takes to paint the image. Active, RealTime and Visible are atomics,
// read by the capture thread without the lock; stopping clears Active
// before it collects the blocks, so the handler stops handing them back.

#include <QImage>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "meter/meter_settings.h"
#include "meter/sky_fft2.h"
#include "platform/wave_in.h"

namespace sonari {

class SkyMeter {
  public:
    using WaveInFactory = std::function<std::unique_ptr<WaveIn>()>;
    using TickSource = std::function<std::uint32_t()>;
    using VolumeSource = std::function<std::optional<std::uint32_t>()>;
    // Runs after each drawing (on the thread that drew, outside the lock).
    using DrawnHandler = std::function<void()>;

    SkyMeter();
    virtual ~SkyMeter();  // stops capture first
    SkyMeter(const SkyMeter&) = delete;
    SkyMeter& operator=(const SkyMeter&) = delete;

    // Where blocks come from; without a factory (or when it gives nothing)
    // a start fails with ErrorMsg set and the meter stays still.
    void SetWaveInFactory(WaveInFactory factory) { m_factory = std::move(factory); }
    void SetTickSource(TickSource ticks) { m_ticks = std::move(ticks); }
    void SetVolumeSource(VolumeSource volume) { m_volume = std::move(volume); }
    void SetDrawnHandler(DrawnHandler handler) { m_drawn = std::move(handler); }

    bool Active() const { return m_active.load(); }
    void SetActive(bool active);
    void Start() { SetActive(true); }
    void Stop() { SetActive(false); }
    bool RealTime() const { return m_realTime.load(); }
    void SetRealTime(bool value) { m_realTime = value; }
    int Buffers() const { return int(m_ring.size()); }
    void SetBuffers(int count);
    const std::string& ErrorMsg() const { return m_errorMsg; }
    // Drawing happens only while visible; capture goes on regardless.
    bool Visible() const { return m_visible.load(); }
    void SetVisible(bool visible) { m_visible = visible; }

    // Drawing properties (MeterSettings has their ranges). Colours and the
    // style repaint the background when they change; the rest show from
    // the next drawing.
    const MeterSettings& Settings() const { return m_settings; }
    void SetColor(QRgb colour);
    void SetBorderColor(QRgb colour);
    void SetForeColor(QRgb colour);
    void SetAMStyle(TSkyAMStyle style);
    void SetWaitTick(std::uint32_t ms);
    void SetDataStep(int value);
    void SetDataScale(int value);
    void SetMixTime(int value);
    void SetWaveMode(TSkyWaveMode mode);
    void SetRedial(bool value);
    void SetAutoFit(bool value);
    void SetFreqWidth(int value);
    void SetFreqSpace(int value);

    // The image follows the control's size; a resize clears it.
    void Resize(int width, int height);
    int Width() const;
    int Height() const;
    // Background: filled with Color, outlined in BorderColor. What was drawn
    // goes until the next block.
    void Paint();
    // Runs `use` with the image under the canvas lock.
    void WithImage(const std::function<void(const QImage&)>& use) const;

    // Draws one filled block (4096 bytes) if Active, Visible and not
    // throttled.
    virtual void RenderBuffer(const std::byte* block);

  private:
    void StartCapture();
    void StopCapture();
    void BlockFilled();
    void Changed();
    template <typename Apply>
    void Update(Apply apply, bool repaint);

    WaveInFactory m_factory;
    TickSource m_ticks;
    VolumeSource m_volume;
    DrawnHandler m_drawn;

    std::atomic<bool> m_active{false};
    std::atomic<bool> m_realTime{false};
    std::atomic<bool> m_visible{true};
    std::string m_errorMsg;

    // Capture. The ring index is changed by the handler and by a start
    // (before recording begins) only.
    std::unique_ptr<WaveIn> m_waveIn;
    bool m_open = false;
    std::vector<WaveInHeader> m_ring;
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;  // one per header while capturing
    std::size_t m_index = 0;

    // Guarded by m_canvasLock (written on the UI thread under it; the UI
    // thread may read without it).
    mutable std::mutex m_canvasLock;
    QImage m_image;
    MeterSettings m_settings;
    int m_mixCounter = 0;
    std::uint32_t m_lastDraw = 0;
    // FFT arrays, allocated once.
    std::unique_ptr<TComplex[]> m_fftIn;
    std::unique_ptr<TComplex[]> m_fftOut;
};

}  // namespace sonari
