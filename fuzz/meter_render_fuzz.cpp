// Drawing one capture block: any block content on any size and setting must
// stay inside the image and free of undefined arithmetic (the radial view's
// tan and cot run far out of range). The first bytes choose the size and
// the settings, the rest is the block (zero-padded to 4096 bytes).

#include <QImage>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_files.h"
#include "meter/meter_canvas.h"
#include "meter/meter_render.h"

namespace {
constexpr std::size_t kHeader = 10;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sonari;
    if (size < kHeader || size > kHeader + 4096)
        return 0;
    const int width = 1 + data[0] % 160;
    const int height = 1 + data[1] % 120;
    MeterSettings s;
    s.AMStyle = data[2] & 1 ? TSkyAMStyle::smsSpectrum : TSkyAMStyle::smsOscillograph;
    s.WaveMode = static_cast<TSkyWaveMode>((data[2] >> 1) % 3);
    s.Redial = data[2] & 8;
    s.AutoFit = data[2] & 16;
    s.SetDataStep(1 + data[3] % 64);
    s.SetDataScale(1 + ((data[4] << 8 | data[5]) * 257) % 65536);
    s.SetFreqWidth(1 + data[6] % 64);
    s.SetFreqSpace(data[7] % 65);
    const std::uint32_t volume = std::uint32_t(data[8]) << 24 | std::uint32_t(data[9]) << 8;

    std::array<std::byte, 4096> block{};
    std::memcpy(block.data(), data + kHeader, size - kHeader);
    MeterValues values;
    ReadMeterValues(block.data(), values);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xFF000000u);
    MeterCanvas canvas(image);
    std::array<TComplex, kMeterValues> in, out;
    if (s.AMStyle == TSkyAMStyle::smsSpectrum)
        DrawSpectrum(canvas, s, values, in.data(), out.data());
    else
        DrawWaveform(canvas, s, values, volume);
    sonari::fuzz::Check(image.width() == width && image.height() == height, "image size changed");
    return 0;
}
