/*
 * Turns a capture block into 1024 signed values and draws them on a MeterCanvas as a spectrum or a
 * waveform. DrawSpectrum fills the caller's FFT buffers and draws one bar per bin; DrawWaveform
 * takes one or two passes over the values and draws each as a line, dot or small block, spread
 * across the width or placed by RadialPoint.
 */
#include "meter/meter_render.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "meter/meter_canvas.h"

namespace sonari {
namespace {

// Radial offsets beyond this are far off any screen; dropping them keeps
// the integer arithmetic defined.
constexpr double kRadialLimit = 1e9;

}  // namespace

// Byte pairs, low first: 0x34, 0x12 gives 0x1234, and a high byte of 0x80 or more gives a negative
// value through the int16_t cast.
void ReadMeterValues(const std::byte* block, MeterValues& values) {
    for (int n = 0; n < kMeterValues; ++n) {
        const auto low = static_cast<unsigned>(block[2 * n]);
        const auto high = static_cast<unsigned>(block[2 * n + 1]);
        values[n] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
}

int SpectrumMagnitude(const TComplex& bin) {
    const double m = std::sqrt(bin.re * bin.re + bin.im * bin.im) / 1024.0;
    return m >= kMeterFullBar ? kMeterFullBar : static_cast<int>(m);
}

void DrawSpectrum(MeterCanvas& canvas, const MeterSettings& settings, const MeterValues& values,
                  TComplex* in, TComplex* out) {
    for (int n = 0; n < kMeterValues; ++n)
        in[n] = {double(values[n]) - 32768.0, 0.0};
    FFT(in, out, kMeterValues);

    const int width = canvas.Width();
    const int height = canvas.Height();
    const QRgb fore = settings.ForeColor;
    int x = 0;
    // Stops at the right edge or after 256 bars; with FreqWidth 2 and FreqSpace 1 bars start at 0,
    // 3, 6.
    for (int i = 0; x < width && i < kMeterMaxBars; ++i) {
        const int m = SpectrumMagnitude(out[i]);
        // Computed in 64 bits: with height 100, m = 4096 gives top 50 and m = 8192 gives 0. The
        // bar's exclusive bottom is height - 1, so the last row stays empty.
        const int top = height - static_cast<int>((std::int64_t(height) * m) / kMeterFullBar);
        canvas.FillRect(x, top, x + settings.FreqWidth, height - 1, fore);
        x += settings.FreqWidth + settings.FreqSpace;
    }
}

std::optional<std::array<int, 2>> RadialPoint(int index, int v, int width, int height,
                                              int dataScale) {
    const int cx = width / 2;
    const int cy = height / 2;
    const int radius = std::min(width, height) / 2;
    const double c = radius * 0.707 / dataScale;
    // The tangent takes the value as radians, and the cotangent below takes the resulting screen
    // x, not the value.
    const double dx = index * std::tan(double(v)) * c;
    if (!std::isfinite(dx) || std::abs(dx) > kRadialLimit)
        return std::nullopt;
    const int x = cx + static_cast<int>(dx);
    const double sine = std::sin(double(x));
    if (sine == 0.0)
        return std::nullopt;  // cot 0 is infinite
    const double dy = v * (std::cos(double(x)) / sine) * c;
    if (!std::isfinite(dy) || std::abs(dy) > kRadialLimit)
        return std::nullopt;
    return std::array<int, 2>{x, cy + static_cast<int>(dy)};
}

void DrawWaveform(MeterCanvas& canvas, const MeterSettings& settings, const MeterValues& values,
                  std::optional<std::uint32_t> volume) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    const int y0 = height / 2;
    int scale = settings.DataScale;
    if (settings.AutoFit && volume) {
        // Left in the low 16 bits, right in the high: left 16384 and right 32768 give scale 16384.
        const int left = int(*volume & 0xFFFF);
        const int right = int(*volume >> 16);
        // A muted output leaves only silence to draw; keep the usual scale
        // rather than divide by zero.
        if (const int fit = std::max(left, right) / 2; fit > 0)
            scale = fit;
    }
    const double k = double(y0) / scale;
    const double xk = double(width) / kMeterValues;
    const int step = settings.DataStep;
    // An odd step gives one pass, an even step two, the second starting one index later: step 2
    // draws even indices, then odd ones.
    const int passes = ((step + 1) % 2) + 1;
    const QRgb fore = settings.ForeColor;
    const int cx = width / 2;
    const int cy = height / 2;

    for (int pass = 0; pass < passes; ++pass) {
        canvas.MoveTo(0, y0);
        int lastColumn = -1;
        for (int index = pass; index < kMeterValues; index += step) {
            const int v = values[index];
            int x = settings.Redial ? index : static_cast<int>(index * xk);
            // In the linear view with step 1 and a width below 1024 several indices land on one
            // column (width 512 puts indices 0 and 1 at column 0); only the first is drawn.
            if (x == lastColumn)
                continue;
            int y = 0;
            if (settings.Redial) {
                const auto point = RadialPoint(index, v, width, height, settings.DataScale);
                if (!point)
                    continue;
                x = (*point)[0];
                y = (*point)[1];
            } else {
                y = y0 - static_cast<int>(v * k);
            }
            switch (settings.WaveMode) {
                case TSkyWaveMode::svmLine:
                    // The radial line mode draws each point from the centre; the linear one
                    // continues from the previous point, starting at (0, y0) on each pass.
                    if (settings.Redial)
                        canvas.MoveTo(cx, cy);
                    canvas.LineTo(x, y, fore);
                    break;
                case TSkyWaveMode::svmDot:
                    canvas.SetPixel(x, y, fore);
                    break;
                case TSkyWaveMode::svmNubby:
                    // A 2 by 2 block covering (x-1, y-1) to (x, y).
                    canvas.FillRect(x - 1, y - 1, x + 1, y + 1, fore);
                    break;
            }
            lastColumn = x;
        }
    }
}

}  // namespace sonari
