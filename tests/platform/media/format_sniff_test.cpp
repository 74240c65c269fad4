// Which demuxer the first bytes of a file name; anything uncertain is left
// to FFmpeg's probe (empty).
#include "platform/media/format_sniff.h"

#include <gtest/gtest.h>

#include "media_test_util.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

using test::MediaFixture;

TEST(FormatSniff, NamesTheDemuxerOfEachPlayedFormat) {
    const struct {
        const char* fixture;
        const char* demuxer;
    } cases[] = {
        {"tone.mp3", "mp3"}, {"tone.mp2", "mp3"}, {"tone.wma", "asf"}, {"tone.wav", "wav"},
        {"text.mp3", ""},    {"empty.mp3", ""},   {"random.wma", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SniffDemuxer(MediaFixture(c.fixture)), c.demuxer) << c.fixture;
}

TEST(FormatSniff, GoesByContentNotByName) {
    test::TempDir dir;
    // A WAV named .mp3 is a WAV.
    const std::string wav = test::ReadAll(MediaFixture("tone.wav"));
    EXPECT_EQ(SniffDemuxer(dir.Write("really-wav.mp3", wav)), "wav");
    // A tag with no MPEG frame after it, and a lone frame header followed by
    // text, are left to FFmpeg.
    const std::string tag("ID3\x03\x00\x00\x00\x00\x00\x02xx", 12);
    EXPECT_EQ(SniffDemuxer(dir.Write("tag-only.mp3", tag + "plain text here")), "");
    EXPECT_EQ(SniffDemuxer(dir.Write("one-sync.mp3",
                                     std::string("\xFF\xFB\x90\x64", 4) + std::string(600, 'x'))),
              "");
    EXPECT_EQ(SniffDemuxer(dir.File("missing.mp3")), "");
}

}  // namespace
}  // namespace sonari
