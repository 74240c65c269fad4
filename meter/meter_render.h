#pragma once
// The meter's two drawings of one capture block.
//
// Spectrum: the first 1024 16-bit values (left and right alternating, so
// 88200 values a second and bin i at i * 86.1 Hz) less 32768 go through a
// 1024-point FFT; bar i shows |bin i| / 1024, full height at 8192, from the
// left edge in steps of FreqWidth + FreqSpace, at most 256 bars.
//
// Waveform: the same values, every DataStep-th, across the width (two
// passes when the step is even, so left and right both show), or in the
// radial view mapped through tan and cot of the values, which scatters them
// around the centre.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "meter/meter_settings.h"
#include "meter/sky_fft2.h"

namespace sonari {

class MeterCanvas;

inline constexpr int kMeterValues = 1024;  // the analysed part of a block
inline constexpr int kMeterMaxBars = 256;
inline constexpr int kMeterFullBar = 8192;

using MeterValues = std::array<std::int16_t, kMeterValues>;

// The first 1024 little-endian 16-bit values of a 4096-byte block.
void ReadMeterValues(const std::byte* block, MeterValues& values);

// Height of bar i's magnitude: |bin| / 1024, truncated, at most 8192.
int SpectrumMagnitude(const TComplex& bin);

// `in` and `out` hold kMeterValues entries each (the caller keeps them, so
// nothing is allocated per drawing).
void DrawSpectrum(MeterCanvas& canvas, const MeterSettings& settings, const MeterValues& values,
                  TComplex* in, TComplex* out);

// `volume` is the output gain (left low 16 bits, right high), if readable;
// only AutoFit uses it.
void DrawWaveform(MeterCanvas& canvas, const MeterSettings& settings, const MeterValues& values,
                  std::optional<std::uint32_t> volume);

// The radial view's point for value `v` at `index`, or nothing where the
// mapping has no finite answer in range (cot 0, tangents near a pole).
std::optional<std::array<int, 2>> RadialPoint(int index, int v, int width, int height,
                                              int dataScale);

}  // namespace sonari
