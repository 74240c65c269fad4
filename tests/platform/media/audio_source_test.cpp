// Decoding and exact seeking of the source behind the device, checked on
// the sweep fixtures: a piece of a sweep tells where in the track it lies.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "media_test_util.h"
#include "platform/media/audio_source.h"

namespace sonari {
namespace {

constexpr int kRate = AudioSource::kRate;
constexpr std::size_t kSettle = 4096;

std::vector<std::int16_t> DecodeAll(AudioSource& source) {
    std::vector<std::int16_t> all, chunk;
    while (source.Decode(chunk))
        all.insert(all.end(), chunk.begin(), chunk.end());
    return all;
}

std::vector<std::int16_t> DecodeFrames(AudioSource& source, std::size_t frames) {
    std::vector<std::int16_t> out, chunk;
    while (out.size() < frames * 2 && source.Decode(chunk)) {
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    out.resize(std::min(out.size(), frames * 2));
    return out;
}

// Offset (in frames) in `whole` where `piece` fits best, searched around
// `expected`.
std::int64_t BestOffset(const std::vector<std::int16_t>& whole,
                        const std::vector<std::int16_t>& piece, std::int64_t expected) {
    const std::int64_t span = kRate / 10;  // +-100 ms
    const auto frames = static_cast<std::int64_t>(piece.size() / 2);
    const auto total = static_cast<std::int64_t>(whole.size() / 2);
    std::int64_t best = -1;
    double bestError = std::numeric_limits<double>::max();
    for (std::int64_t o = std::max<std::int64_t>(expected - span, 0);
         o <= expected + span && o + frames <= total; ++o) {
        double error = 0;
        for (std::int64_t i = 0; i < frames; ++i) {
            const double d = whole[static_cast<std::size_t>((o + i) * 2)] -
                             piece[static_cast<std::size_t>(i * 2)];
            error += d * d;
        }
        if (error < bestError) {
            bestError = error;
            best = o;
        }
    }
    return best;
}

class AudioSourceSeek : public ::testing::TestWithParam<const char*> {};

TEST_P(AudioSourceSeek, LandsWithin30msOfTheTarget) {
    AudioSource source;
    ASSERT_EQ(source.Open(test::MediaFixture(GetParam())), "");
    const std::vector<std::int16_t> whole = DecodeAll(source);
    ASSERT_GT(whole.size(), static_cast<std::size_t>(kRate * 2 * 2));
    // Forward, backward and to the start.
    for (std::int64_t ms : {1700, 450, 2500, 0}) {
        SCOPED_TRACE(ms);
        ASSERT_EQ(source.SeekToFrame(ms * kRate / 1000), "");
        // Compare a piece a little after the landing: the first decoded frame
        // after a seek may lack what a lossy decoder carries between frames.
        auto piece = DecodeFrames(source, kSettle + 1024);
        ASSERT_EQ(piece.size(), 2 * (kSettle + 1024u));
        piece.erase(piece.begin(), piece.begin() + 2 * kSettle);
        const std::int64_t landed = BestOffset(whole, piece, ms * kRate / 1000 + kSettle) - kSettle;
        EXPECT_NEAR(static_cast<double>(landed) * 1000 / kRate, static_cast<double>(ms), 30.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioSourceSeek,
                         ::testing::Values("sweep.mp3", "sweep.mp2", "sweep.wma", "sweep.wav"));

TEST(AudioSource, SeekToTheEndGivesNoMoreSound) {
    AudioSource source;
    ASSERT_EQ(source.Open(test::MediaFixture("tone.mp3")), "");
    ASSERT_EQ(source.SeekToFrame(source.LengthMs() * kRate / 1000), "");
    std::vector<std::int16_t> rest = DecodeAll(source);
    EXPECT_LT(rest.size() / 2, static_cast<std::size_t>(kRate / 20));
}

TEST(AudioSource, MonoIsPlayedOnBothChannels) {
    AudioSource source;
    ASSERT_EQ(source.Open(test::MediaFixture("tone.wav")), "");  // 22050 Hz mono
    const auto piece = DecodeFrames(source, 4096);
    ASSERT_EQ(piece.size(), 8192u);
    int loud = 0;
    for (std::size_t i = 0; i < piece.size(); i += 2) {
        EXPECT_EQ(piece[i], piece[i + 1]);
        if (piece[i] > 1000 || piece[i] < -1000)
            ++loud;
    }
    EXPECT_GT(loud, 1000);
}

// Hostile headers: rates far outside real audio used to make open take
// seconds and gigabytes (each byte of a 1 Hz file resampled to 44100 frames).
// They are refused with the rate named; so are more channels than the
// resampler mixes (such a file used to open and play silence). What opens
// decodes to about its length, nothing more.
TEST(AudioSource, RatesOutsideRealAudioAreRefusedAndOtherHeadersStayBounded) {
    struct Case {
        const char* file;
        const char* refusal;  // nullptr: opens
    };
    const Case cases[] = {
        {"rate1.wav", "sample rate of 1 Hz"},
        {"rate10.wav", "sample rate of 10 Hz"},
        {"rate1g.wav", "sample rate of 999999999 Hz"},
        {"rate_max.wav", "sample rate of 2147483647 Hz"},
        {"rate3999.wav", "sample rate of 3999 Hz"},
        {"rate4000.wav", nullptr},
        {"rate768000.wav", nullptr},
        {"rate768001.wav", "sample rate of 768001 Hz"},
        {"rate0.wav", "\"rate0.wav\""},
        {"channels300.wav", "has 300 channels"},
        {"align64k.wav", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AudioSource source;
        const std::string error = source.Open(test::MediaFixture(c.file));
        if (c.refusal) {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
            EXPECT_FALSE(source.IsOpen());
            continue;
        }
        ASSERT_EQ(error, "");
        const double frames = static_cast<double>(DecodeAll(source).size() / 2);
        const double lengthFrames = static_cast<double>(source.LengthMs()) * kRate / 1000;
        EXPECT_GT(frames, 0);
        EXPECT_NEAR(frames, lengthFrames, 0.05 * lengthFrames + kRate / 100.0);
    }
}

}  // namespace
}  // namespace sonari
