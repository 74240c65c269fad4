// The FFT against a direct DFT, and its bit helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "meter/sky_fft2.h"

namespace sonari {
namespace {

// LowestSetBit gives the index of the lowest 1 bit, and 0 also gives 0, so a result of 0 alone
// cannot tell input 0 from input 1. BitReverse mirrors only the low `bits` bits of its value.
TEST(FftBits, LowestSetBitAndBitReverse) {
    const std::pair<std::uint32_t, int> lowest[] = {{0, 0},  {1, 0},     {2, 1},
                                                    {12, 2}, {1024, 10}, {65536, 16}};
    for (const auto& [n, bit] : lowest)
        EXPECT_EQ(LowestSetBit(n), bit) << n;
    struct Row {
        std::uint32_t value;
        int bits;
        std::uint32_t reversed;
    };
    // Worked rows: 3 in 3 bits is 011, and mirrored that is 110 = 6. Value 1 in 10 bits moves to
    // bit 9 = 512. In 0x401 only the low 10 bits (value 1) count, so the result is 512 again.
    const Row rows[] = {{0, 10, 0}, {1, 10, 512},     {3, 3, 6},
                        {6, 3, 3},  {1023, 10, 1023}, {0x401, 10, 512}};  // higher bits are dropped
    for (const Row& r : rows)
        EXPECT_EQ(BitReverse(r.value, r.bits), r.reversed) << r.value;
}

// The transform's sense: twiddles e^{+2πi kn/N}.
std::vector<TComplex> Dft(const std::vector<TComplex>& x) {
    // The reference sums in long double and narrows to double only at the end, so its own rounding
    // stays well under the 1e-9 tolerance the FFT is held to.
    const std::size_t n = x.size();
    std::vector<long double> c(n), s(n);
    // Cosine and sine are computed once per angle 2πj/n. They are then indexed by (k*j) mod n,
    // because e^{2πi kj/n} repeats with period n, which also keeps every angle below 2π.
    for (std::size_t j = 0; j < n; ++j) {
        const long double a = 2.0L * 3.14159265358979323846264338327950288L * j / n;
        c[j] = cosl(a);
        s[j] = sinl(a);
    }
    std::vector<TComplex> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        long double re = 0, im = 0;
        for (std::size_t j = 0; j < n; ++j) {
            // For n = 1024 the product k*j is at most about a million, so it cannot overflow
            // size_t before the modulo.
            const std::size_t t = (k * j) % n;
            // This is the complex product x[j]·(c + i·s): re = xr·c − xi·s and im = xr·s + xi·c,
            // with the positive-sign twiddle stated above.
            re += x[j].re * c[t] - x[j].im * s[t];
            im += x[j].re * s[t] + x[j].im * c[t];
        }
        out[k] = {double(re), double(im)};
    }
    return out;
}

// Three inputs are used: an impulse, whose spectrum is all ones; a real sine with exactly 10
// cycles; and seeded random complex values. Each is compared bin by bin with an absolute
// tolerance.
TEST(Fft, MatchesDirectDftOnKnownInputs) {
    constexpr std::size_t n = 1024;
    std::vector<TComplex> impulse(n);
    impulse[0] = {1.0, 0.0};
    std::vector<TComplex> sine(n);
    for (std::size_t j = 0; j < n; ++j)
        sine[j] = {std::sin(2 * M_PI * 10 * double(j) / n), 0.0};
    std::vector<TComplex> random(n);
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    for (auto& v : random)
        v = {dist(gen), dist(gen)};

    for (const auto* input : {&impulse, &sine, &random}) {
        // The copy lets the test check that FFT writes only to its separate output array and
        // leaves its input unchanged.
        const std::vector<TComplex> before = *input;
        std::vector<TComplex> out(n);
        FFT(input->data(), out.data(), n);
        const std::vector<TComplex> expected = Dft(*input);
        for (std::size_t k = 0; k < n; ++k) {
            ASSERT_NEAR(out[k].re, expected[k].re, 1e-9) << k;
            ASSERT_NEAR(out[k].im, expected[k].im, 1e-9) << k;
        }
        for (std::size_t k = 0; k < n; ++k)  // input untouched
            ASSERT_TRUE(before[k].re == (*input)[k].re && before[k].im == (*input)[k].im);
    }
    // The sine at bin 10 lands on bins 10 and 1014 only (N/2 each, no scaling).
    std::vector<TComplex> out(n);
    FFT(sine.data(), out.data(), n);
    // sin θ = (e^{iθ} − e^{−iθ})/2i, so the energy splits between bins 10 and 1024 − 10 = 1014,
    // each with magnitude 1024/2 = 512. Bin 11 must be zero because exactly 10 whole cycles fit in
    // the block, so nothing leaks.
    EXPECT_NEAR(std::hypot(out[10].re, out[10].im), 512.0, 1e-9);
    EXPECT_NEAR(std::hypot(out[1014].re, out[1014].im), 512.0, 1e-9);
    EXPECT_NEAR(std::hypot(out[11].re, out[11].im), 0.0, 1e-9);
}

}  // namespace
}  // namespace sonari
