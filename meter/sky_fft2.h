#pragma once
// Radix-2 FFT for the spectrum meter. Decimation in time: the input is copied
// in bit-reversed order, then butterflies of width 2, 4, ... n. The twiddle
// factor advances by a trigonometric recurrence (one sin per stage), so no
// table is kept. No scaling; the input is left untouched.

#include <cstdint>

namespace sonari {

struct TComplex {
    double re = 0.0;
    double im = 0.0;
};

inline constexpr double kFftAngle = 6.283185307179586;

// Position (0..31) of the lowest set bit of n; 0 when n is 0.
int LowestSetBit(std::uint32_t n);
// `value` with its lowest `bits` bits in reverse order (higher bits dropped).
std::uint32_t BitReverse(std::uint32_t value, int bits);

// Transforms input[0..n) into output[0..n); n must be a power of two.
// `angle` is 2π for the forward sense used by the meter (twiddles e^{+iθ}).
void Transform(const TComplex* input, TComplex* output, std::uint32_t n, double angle);
// The meter's call: Transform with the angle 2π.
void FFT(const TComplex* input, TComplex* output, std::uint32_t n);

}  // namespace sonari
