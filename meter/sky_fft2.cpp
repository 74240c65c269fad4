/*
 * Transform copies input into output with each index bit-reversed over the width LowestSetBit
 * gives, then runs butterfly stages of width 2, 4, … n in place on output. FFT only fixes the
 * angle at kFftAngle. With n = 0 or 1, no stage runs.
 */
#include "meter/sky_fft2.h"

#include <cmath>

namespace sonari {

// For a power of two this is log2 n, the number of index bits BitReverse must reverse; e.g. n =
// 1024 gives 10.
int LowestSetBit(std::uint32_t n) {
    if (n == 0)
        return 0;
    int bit = 0;
    while ((n & 1u) == 0) {
        n >>= 1;
        ++bit;
    }
    return bit;
}

std::uint32_t BitReverse(std::uint32_t value, int bits) {
    std::uint32_t result = 0;
    for (int i = 0; i < bits; ++i) {
        result = (result << 1) | (value & 1u);
        value >>= 1;
    }
    return result;
}

void Transform(const TComplex* input, TComplex* output, std::uint32_t n, double angle) {
    const int bits = LowestSetBit(n);
    for (std::uint32_t i = 0; i < n; ++i)
        output[BitReverse(i, bits)] = input[i];

    // The m != 0 test ends the loop when n is 2^31: there m << 1 wraps to zero, which would pass m
    // <= n forever.
    for (std::uint32_t m = 2; m <= n && m != 0; m <<= 1) {
        const std::uint32_t h = m / 2;
        const double theta = angle / m;
        const double half = std::sin(theta / 2);
        // w advances by e^{iθ}: cos θ = 1 - α, sin θ = β; α stays small and
        // keeps the recurrence accurate.
        const double alpha = 2 * half * half;
        const double beta = std::sin(theta);
        for (std::uint32_t g = 0; g < n; g += m) {
            TComplex w{1.0, 0.0};
            for (std::uint32_t j = g; j < g + h; ++j) {
                const TComplex& b = output[j + h];
                const TComplex t{w.re * b.re - w.im * b.im, w.re * b.im + w.im * b.re};
                output[j + h] = {output[j].re - t.re, output[j].im - t.im};
                output[j] = {output[j].re + t.re, output[j].im + t.im};
                // Multiplies w by (1 - α) + iβ, that is by e^{iθ}: w.re·cosθ - w.im·sinθ is
                // rewritten as w.re - (α·w.re + β·w.im), and likewise for the imaginary part.
                const double re = w.re - (alpha * w.re + beta * w.im);
                const double im = w.im - (alpha * w.im - beta * w.re);
                w = {re, im};
            }
        }
    }
}

void FFT(const TComplex* input, TComplex* output, std::uint32_t n) {
    Transform(input, output, n, kFftAngle);
}

}  // namespace sonari
