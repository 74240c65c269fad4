// The meter's drawings on known blocks: bar layout, silence, full scale,
// 440 Hz, waveform passes, radial edge cases, and the pixel rules.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "meter/meter_canvas.h"
#include "meter/meter_render.h"

namespace sonari {
namespace {

// Pixels are compared exactly against these opaque values, so any other colour the renderer draws
// counts as background.
constexpr QRgb kBack = 0xFF000000;
constexpr QRgb kFore = 0xFF00FFFF;

// Holds an RGB32 image filled with kBack, plus the scratch arrays that DrawSpectrum is given for
// its FFT input and output.
struct Drawing {
    Drawing(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(kBack);
    }
    bool Fore(int x, int y) const { return image.pixel(x, y) == kFore; }
    // Columns with a foreground pixel in row `y`.
    std::vector<int> ColumnsAt(int y) const {
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x)
            if (Fore(x, y))
                columns.push_back(x);
        return columns;
    }
    // Counts every foreground pixel by summing ColumnsAt over each row.
    int ForeCount() const {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += int(ColumnsAt(y).size());
        return count;
    }
    // Rows drawn in column x (a bar's height).
    int Height(int x) const {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            rows += Fore(x, y);
        return rows;
    }
    // Each draw wraps a fresh MeterCanvas around the same image, so drawings pile up on whatever
    // the image already holds. Each test therefore starts from a newly filled Drawing.
    void Spectrum(const MeterSettings& s, const MeterValues& values) {
        MeterCanvas canvas(image);
        DrawSpectrum(canvas, s, values, in.data(), out.data());
    }
    void Waveform(const MeterSettings& s, const MeterValues& values,
                  std::optional<std::uint32_t> volume = std::nullopt) {
        MeterCanvas canvas(image);
        DrawWaveform(canvas, s, values, volume);
    }
    QImage image;
    std::array<TComplex, kMeterValues> in;
    std::array<TComplex, kMeterValues> out;
};

// FreqWidth is the bar width in pixels and FreqSpace the gap after each bar; every other field
// keeps its default.
MeterSettings Spectrum(int width, int space) {
    MeterSettings s;
    s.ForeColor = kFore;
    s.AMStyle = TSkyAMStyle::smsSpectrum;
    s.FreqWidth = width;
    s.FreqSpace = space;
    return s;
}

// Cosines of `amplitude` at bins 1..last of the 1024 values (phases spread
// so the sum stays in range).
MeterValues Tones(int last, double amplitude) {
    MeterValues v{};
    // Even if all the tones lined up, the largest rows used stay in range: 36·850 = 30600, 70·450
    // = 31500 and 255·128 = 32640 are all below 32767. Each sum is rounded before it is narrowed
    // to int16.
    for (int n = 0; n < kMeterValues; ++n) {
        double sum = 0;
        for (int k = 1; k <= last; ++k)
            sum += amplitude * std::cos(2 * M_PI * k * n / kMeterValues + k * 0.7);
        v[n] = static_cast<std::int16_t>(std::lround(sum));
    }
    return v;
}

std::vector<int> BarColumns(int bars, int width, int space) {
    std::vector<int> columns;
    for (int i = 0; i < bars; ++i)
        for (int x = 0; x < width; ++x)
            columns.push_back(i * (width + space) + x);
    return columns;
}

TEST(SpectrumBars, LayoutOnTheMainMeterAFullWidthOneAndBeyond256) {
    struct Row {
        int width, height, freqWidth, freqSpace, tones;
        double amplitude;
        int bars;
        int lastColumn;  // of the last bar
    };
    // Row 1 has pitch 3, so bar 35 starts at 105 and ends at 106. Row 2 has pitch 16, giving
    // 1024/16 = 64 bars, and the last covers 1008..1022. Row 3 has pitch 2 but stops at 256 bars,
    // ending at 2·255 = 510. Row 4 fits 60/2 = 30 bars.
    const Row rows[] = {
        {107, 44, 2, 1, 36, 850, 36, 106},      // x = 0, 3, ..., 105
        {1024, 100, 15, 1, 70, 450, 64, 1022},  // 64 bars
        {2000, 300, 1, 1, 255, 128, 256, 510},  // room for 1000, 256 drawn
        {60, 44, 2, 0, 36, 850, 30, 59},        // no gap: bars touch
    };
    for (const Row& r : rows) {
        Drawing d(r.width, r.height);
        d.Spectrum(Spectrum(r.freqWidth, r.freqSpace), Tones(r.tones, r.amplitude));
        // The row above the bottom one holds every bar, the bottom row none.
        EXPECT_EQ(d.ColumnsAt(r.height - 2), BarColumns(r.bars, r.freqWidth, r.freqSpace))
            << r.width;
        EXPECT_TRUE(d.ColumnsAt(r.height - 1).empty());
        EXPECT_EQ(d.ColumnsAt(r.height - 2).back(), r.lastColumn);
    }
}

// With zero input only bar 0, in columns 0 and 1, is drawn, and it fills every row except the
// bottom one, giving 2·43 = 86 pixels in all.
TEST(SpectrumBars, SilenceShowsOnlyTheOffsetInTheFirstBar) {
    Drawing d(107, 44);
    d.Spectrum(Spectrum(2, 1), MeterValues{});
    EXPECT_EQ(d.Height(0), 43);  // rows 0..42: full, bottom row excluded
    EXPECT_EQ(d.Height(1), 43);
    EXPECT_EQ(d.ForeCount(), 2 * 43);
}

TEST(SpectrumBars, FullScaleReachesTheTopRowAndNoHigher) {
    const std::pair<int, int> magnitudes[] = {
        {0, 0}, {1023, 0}, {1024, 1}, {8191 * 1024, 8191}, {8192 * 1024, 8192}, {1 << 30, 8192}};
    for (const auto& [re, m] : magnitudes)
        EXPECT_EQ(SpectrumMagnitude({double(re), 0.0}), m) << re;

    MeterValues v{};
    // A full-scale sine at bin 20 gives about 32767·512 in that bin, and after /1024 that is near
    // 16383, well past the 8192 cap. Bar 20 sits at x = 20·3 = 60.
    for (int n = 0; n < kMeterValues; ++n)
        v[n] = static_cast<std::int16_t>(std::lround(32767 * std::sin(2 * M_PI * 20 * n / 1024.0)));
    Drawing d(107, 44);
    d.Spectrum(Spectrum(2, 1), v);
    EXPECT_TRUE(d.Fore(60, 0));  // bar 20 at x = 60, up to the top row
    EXPECT_EQ(d.Height(60), 43);
}

TEST(SpectrumBars, A440HzStereoBlockPeaksAtBar5) {
    MeterValues v{};
    // The 512 stereo frames are interleaved into 1024 values, each sample written twice. The block
    // then holds 440·512/44100 ≈ 5.1 cycles, which rounds to bin 5.
    for (std::size_t frame = 0; frame < kMeterValues / 2; ++frame) {
        const auto s = static_cast<std::int16_t>(
            std::lround(12000 * std::sin(2 * M_PI * 440 * static_cast<double>(frame) / 44100.0)));
        v[2 * frame] = s;  // left, then right
        v[2 * frame + 1] = s;
    }
    Drawing d(256, 2000);
    d.Spectrum(Spectrum(1, 0), v);
    // The search starts at bar 1, which leaves out bar 0 and its offset.
    int peak = 1;
    for (int bar = 1; bar < 256; ++bar)
        if (d.Height(bar) > d.Height(peak))
            peak = bar;
    EXPECT_EQ(peak, 5);
}

// With DataScale 32768 on a 100-pixel meter, a value v lands in row 50 − v·50/32768. For example,
// +16384 gives row 25 and −16384 gives row 75.
MeterSettings Wave(int step, TSkyWaveMode mode = TSkyWaveMode::svmDot) {
    MeterSettings s;
    s.ForeColor = kFore;
    s.DataStep = step;
    s.DataScale = 32768;
    s.WaveMode = mode;
    return s;
}

// Left +16384, right -16384: on a 1024 x 100 meter left lands in row 25,
// right in row 75, each at x = index.
MeterValues LeftUpRightDown() {
    MeterValues v{};
    for (int n = 0; n < kMeterValues; ++n)
        v[n] = n % 2 == 0 ? 16384 : -16384;
    return v;
}

TEST(Waveform, DataStepChoosesTheValuesAndThePasses) {
    struct Row {
        int step;
        std::vector<int> starts;  // one per pass
    };
    // Odd steps draw a single pass from index 0, which still reaches both channels because 0, 3,
    // 6, … alternate in parity. Even steps add a second pass from index 1 so that the right
    // channel is drawn too.
    const Row rows[] = {{1, {0}}, {2, {0, 1}}, {3, {0}}, {4, {0, 1}}};
    for (const Row& r : rows) {
        Drawing d(1024, 100);
        d.Waveform(Wave(r.step), LeftUpRightDown());
        std::set<int> expected;
        for (int start : r.starts)
            for (int index = start; index < kMeterValues; index += r.step)
                expected.insert(index);
        std::set<int> drawn;
        for (int x : d.ColumnsAt(25))
            drawn.insert(x);
        for (int x : d.ColumnsAt(75))
            drawn.insert(x);
        EXPECT_EQ(drawn, expected) << r.step;
        // Left samples sit at even indices, and each value is drawn at x = index, so every pixel
        // in row 25 must fall in an even column.
        for (int x : d.ColumnsAt(25))
            EXPECT_EQ(x % 2, 0);
        // Each value is one pixel at its own (x, row), so the pixel count equals the number of
        // expected indices, which shows no value is drawn twice.
        EXPECT_EQ(d.ForeCount(), int(expected.size())) << r.step;
    }
}

TEST(Waveform, NarrowMeterDrawsEachColumnOnce) {
    Drawing d(107, 44);
    d.Waveform(Wave(1), LeftUpRightDown());
    // With 1024 values on 107 columns, exactly one pixel per column is allowed, and values that
    // share a column are not drawn twice.
    EXPECT_EQ(d.ForeCount(), 107);
    // Line mode: one connected trace from the left edge.
    Drawing line(107, 44);
    line.Waveform(Wave(1, TSkyWaveMode::svmLine), MeterValues{});
    // Silence puts the trace in the middle row (44/2 = 22). The line runs from x = 0 toward x =
    // 106 and leaves out its end point, which gives 106 pixels.
    EXPECT_EQ(line.ColumnsAt(22).size(), 106u);  // ends just before the last point
}

TEST(Waveform, AutoFitFollowsTheVolumeAndSurvivesAMutedOutput) {
    MeterValues v{};
    // Every value is the same, so on a 1024-wide meter a correct scale fills one whole row, and
    // the test checks that row.
    v.fill(4096);
    struct Row {
        std::optional<std::uint32_t> volume;
        int row;
    };
    // The volume packs two 16-bit channel levels. 0x20002000 has 0x2000 = 8192 in both halves, and
    // 0x00002000 in only one.
    const Row rows[] = {
        {std::nullopt, 50 - 6},  // DataScale 32768: 4096 * 50 / 32768 = 6.25
        {0x20002000u, 0},        // half of 8192: 4096 reaches the top
        {0x00002000u, 0},        // the louder channel counts
        {0u, 50 - 6},            // muted: the usual scale, still drawing
    };
    for (const Row& r : rows) {
        MeterSettings s = Wave(1);
        s.AutoFit = true;
        Drawing d(1024, 100);
        d.Waveform(s, v, r.volume);
        EXPECT_EQ(d.ColumnsAt(r.row).size(), 1024u) << r.row;
    }
}

// RadialPoint returns std::nullopt when the mapping has no finite integer point. The rows cover
// both such cases, an infinite cotangent and an out-of-range tangent, next to ordinary points.
TEST(Radial, MappingAndTheCasesWithoutAFiniteAnswer) {
    struct Row {
        int index, v, width, height, scale;
        std::optional<std::array<int, 2>> point;
    };
    const Row rows[] = {
        {0, 0, 100, 60, 32768, std::array<int, 2>{50, 30}},     // silence: the centre
        {1023, 0, 100, 60, 32768, std::array<int, 2>{50, 30}},  //
        {5, 0, 1, 1, 1, std::nullopt},                          // x = 0: cot is infinite
        {1023, -32649, 10000, 10000, 1, std::nullopt},          // tan -605: out of range
        {1, 1, 100, 100, 1, std::array<int, 2>{105, 58}},       // tan 1, then cot 105
    };
    for (const Row& r : rows)
        EXPECT_EQ(RadialPoint(r.index, r.v, r.width, r.height, r.scale), r.point) << r.v;
}

// With Redial set and silence, each mode's output is measured in pixels around the centre (53, 22)
// of a 107×44 meter.
TEST(Radial, SilenceFallsOnTheCentreInEveryMode) {
    struct Row {
        TSkyWaveMode mode;
        int pixels;
    };
    const Row rows[] = {{TSkyWaveMode::svmDot, 1},
                        {TSkyWaveMode::svmNubby, 4},
                        {TSkyWaveMode::svmLine, 0}};  // spokes of length 0
    for (const Row& r : rows) {
        MeterSettings s = Wave(2, r.mode);
        s.Redial = true;
        Drawing d(107, 44);
        d.Waveform(s, MeterValues{});
        EXPECT_EQ(d.ForeCount(), r.pixels);
        if (r.pixels > 0) {
            EXPECT_TRUE(d.Fore(53, 22));
        }
    }
}

// Seeded full-range noise includes values with no finite radial point. Every mode must still draw
// something, so skipped values must not end the whole drawing.
TEST(Radial, LoudRandomBlocksKeepDrawing) {
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> dist(-32768, 32767);
    MeterValues v{};
    for (auto& x : v)
        x = static_cast<std::int16_t>(dist(gen));
    for (TSkyWaveMode mode :
         {TSkyWaveMode::svmLine, TSkyWaveMode::svmDot, TSkyWaveMode::svmNubby}) {
        MeterSettings s = Wave(2, mode);
        s.Redial = true;
        Drawing d(107, 44);
        d.Waveform(s, v);
        EXPECT_GT(d.ForeCount(), 0);
    }
}

TEST(MeterCanvas, RectanglesExcludeTheirEndAndLinesTheirEndPoint) {
    Drawing d(100, 100);
    MeterCanvas canvas(d.image);
    // Arguments are left, top, right, bottom, with right and bottom excluded: columns 10..11 times
    // rows 10..12 give 2·3 = 6 pixels.
    canvas.FillRect(10, 10, 12, 13, kFore);
    canvas.FillRect(20, 20, 20, 25, kFore);  // empty
    canvas.FillRect(30, 30, 29, 25, kFore);  // reversed: nothing
    EXPECT_EQ(d.ForeCount(), 6);
    d.image.fill(kBack);
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 0, kFore);
    canvas.LineTo(5, 3, kFore);
    // The first line stops at x = 4. Pixel (5,0) comes from the second line, which includes its
    // start point.
    EXPECT_EQ(d.ColumnsAt(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(d.Height(5), 3);  // (5,0) (5,1) (5,2), not (5,3)
    // Far end points are clipped, not walked.
    d.image.fill(kBack);
    canvas.MoveTo(50, 50);
    canvas.LineTo(2000000000, 50, kFore);
    // The line is clipped to the image, so it fills columns 50..99, which is 50 pixels, without
    // stepping through two billion points.
    EXPECT_EQ(d.ColumnsAt(50).size(), 50u);
    canvas.MoveTo(-2000000000, -2000000000);
    canvas.LineTo(2000000000, 2000000000, kFore);  // through the image
    EXPECT_TRUE(d.Fore(10, 10));
}

// Each row pairs a setter with its field through pointers to members. Outside [low, high] the
// setter returns false and leaves the field as it was; both bounds themselves are accepted and
// stored.
TEST(MeterSettings, OutOfRangeAssignmentsAreIgnored) {
    struct Row {
        bool (MeterSettings::*set)(int);
        int MeterSettings::*field;
        int low, high;
    };
    const Row rows[] = {{&MeterSettings::SetDataStep, &MeterSettings::DataStep, 1, 64},
                        {&MeterSettings::SetDataScale, &MeterSettings::DataScale, 1, 65536},
                        {&MeterSettings::SetMixTime, &MeterSettings::MixTime, 0, 64},
                        {&MeterSettings::SetFreqWidth, &MeterSettings::FreqWidth, 1, 64},
                        {&MeterSettings::SetFreqSpace, &MeterSettings::FreqSpace, 0, 64}};
    for (const Row& r : rows) {
        MeterSettings s;
        const int before = s.*r.field;
        EXPECT_FALSE((s.*r.set)(r.low - 1));
        EXPECT_FALSE((s.*r.set)(r.high + 1));
        EXPECT_EQ(s.*r.field, before);
        EXPECT_TRUE((s.*r.set)(r.low));
        EXPECT_EQ(s.*r.field, r.low);
        EXPECT_TRUE((s.*r.set)(r.high));
        EXPECT_EQ(s.*r.field, r.high);
    }
}

}  // namespace
}  // namespace sonari
