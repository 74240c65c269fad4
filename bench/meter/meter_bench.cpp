// The meter's cost: one second of sound (43 blocks of 4096 bytes) through
// the capture path at the default throttle, which draws 25 of them. The
// time per iteration is the CPU the meter takes per second of playback.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "meter/sky_meter.h"
#include "platform/fake/fake_wave_in.h"

namespace sonari {
namespace {

// A second of music-like stereo: a few tones and some noise, 43 blocks.
std::vector<std::vector<std::int16_t>> MusicBlocks() {
    // 43 blocks of 2048 interleaved left/right samples (1024 stereo frames, 4096 bytes each) make
    // 44032 frames, just under one second at 44100 Hz.
    std::vector<std::vector<std::int16_t>> blocks(43, std::vector<std::int16_t>(2048));
    std::uint32_t seed = 12345;
    // The frame index carries over from block to block, so the tones continue without a phase jump
    // at block edges.
    std::size_t frame = 0;
    for (auto& block : blocks) {
        for (std::size_t i = 0; i < 1024; ++i, ++frame) {
            // A linear congruential step; its top 12 bits (0..4095) minus 2048 give noise in
            // -2048..2047.
            seed = seed * 1664525u + 1013904223u;
            const double t = double(frame) / 44100.0;
            // The peak is at most 6000 + 4000 + 2000 + 2047 = 14047, so the int16 casts below
            // never overflow; the right channel is the left scaled by 0.8.
            const double v = 6000 * std::sin(2 * M_PI * 110 * t) +
                             4000 * std::sin(2 * M_PI * 440 * t) +
                             2000 * std::sin(2 * M_PI * 2500 * t) + int(seed >> 20) - 2048;
            block[2 * i] = static_cast<std::int16_t>(v);
            block[2 * i + 1] = static_cast<std::int16_t>(v * 0.8);
        }
    }
    return blocks;
}

void MeterSecond(benchmark::State& state, int width, int height, TSkyAMStyle style,
                 TSkyWaveMode mode, int freqWidth) {
    const auto blocks = MusicBlocks();
    // Set by the factory when the meter creates its input; the loop calls through it, so the meter
    // must have made one before the first Deliver.
    FakeWaveIn* wave = nullptr;
    std::uint32_t ticks = 0;
    SkyMeter meter;
    meter.SetWaveInFactory([&wave]() -> std::unique_ptr<WaveIn> {
        auto made = std::make_unique<FakeWaveIn>();
        wave = made.get();
        return made;
    });
    meter.SetTickSource([&ticks] { return ticks; });
    meter.Resize(width, height);
    meter.SetAMStyle(style);
    meter.SetWaveMode(mode);
    meter.SetRedial(true);
    meter.SetDataScale(32768);
    meter.SetFreqWidth(freqWidth);
    meter.SetActive(true);
    int drawn = 0;
    meter.SetDrawnHandler([&drawn] { ++drawn; });
    for (auto _ : state) {
        for (const auto& block : blocks) {
            // 1000 / 43 is 23 in integer math, so each pass moves the fake clock 989 ms; the
            // throttle reads this clock, not real time.
            ticks += 1000 / 43;
            wave->Deliver(block);
        }
    }
    // drawn accumulates over every iteration, so dividing by the iteration count gives drawings
    // per simulated second.
    state.counters["drawings_per_second"] =
        benchmark::Counter(double(drawn) / double(state.iterations()));
    meter.SetActive(false);
}

// These cases differ only in size, style, wave mode and freqWidth.
void MainSpectrum(benchmark::State& s) {
    MeterSecond(s, 107, 44, TSkyAMStyle::smsSpectrum, TSkyWaveMode::svmDot, 2);
}
void MainRadialDots(benchmark::State& s) {
    MeterSecond(s, 107, 44, TSkyAMStyle::smsOscillograph, TSkyWaveMode::svmDot, 2);
}
void FullScreenSpectrum(benchmark::State& s) {
    MeterSecond(s, 1920, 1080, TSkyAMStyle::smsSpectrum, TSkyWaveMode::svmNubby, 15);
}
void FullScreenRadialNubby(benchmark::State& s) {
    MeterSecond(s, 1920, 1080, TSkyAMStyle::smsOscillograph, TSkyWaveMode::svmNubby, 15);
}
void FullScreenRadialLines(benchmark::State& s) {
    MeterSecond(s, 1920, 1080, TSkyAMStyle::smsOscillograph, TSkyWaveMode::svmLine, 15);
}

BENCHMARK(MainSpectrum)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainRadialDots)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullScreenSpectrum)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullScreenRadialNubby)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullScreenRadialLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sonari

BENCHMARK_MAIN();
