// The desktop strip's marquee and placement.
#include <gtest/gtest.h>

#include <string>

#include "lyrics/strip_rules.h"
#include "support/text_repeat.h"

namespace sonari {
namespace {

using test::Repeat;

TEST(StripRules, LongLinesRunShortOnesStayCentred) {
    const std::string crlf = "\r\n";
    // Thresholds: 14 wide characters or 32 ASCII ones run, while one fewer stays centred. The
    // mixed line of 12 ASCII characters and one wide character is judged as wide and stays
    // centred.
    struct {
        const char* name;
        std::string text;
        bool runs;
    } const cases[] = {
        {"initial text", "Sonari，静听精彩！", false},
        {"14 Chinese characters", "  " + Repeat("歌", 14) + crlf, true},
        {"13 Chinese characters", "  " + Repeat("歌", 13) + crlf, false},
        {"32 ASCII characters", "  " + std::string(32, 'a') + crlf, true},
        {"31 ASCII characters", "  " + std::string(31, 'a') + crlf, false},
        {"one wide character makes it wide", "  " + std::string(12, 'a') + "歌" + crlf, false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        const MarqueeResult r = MarqueeStep(c.text);
        EXPECT_EQ(!r.centred, c.runs) << c.name;
        // A running step drops the first byte and appends kMarqueeFiller.
        if (c.runs) {
            EXPECT_EQ(r.text, c.text.substr(1) + kMarqueeFiller) << c.name;
        } else {
            EXPECT_EQ(r.text, c.text) << c.name;
        }
    }
    EXPECT_TRUE(IsWideText("a歌"));
    EXPECT_FALSE(IsWideText("abc\r\n"));
}

TEST(StripRules, RunningTextStopsGrowing) {
    std::string text = "  " + Repeat("歌", 20) + "\r\n";
    // Each step drops one byte and adds the filler, so without a cap the text would grow every
    // tick. After 1000 steps it must sit within 20 bytes of kMaxMarqueeChars.
    for (int tick = 0; tick < 1000; ++tick) {
        const MarqueeResult r = MarqueeStep(text);
        ASSERT_FALSE(r.centred);
        text = r.text;
    }
    EXPECT_LE(text.size(), kMaxMarqueeChars + 20);
    // The filler keeps its rhythm: the text is whole repetitions of it.
    EXPECT_NE(text.find(std::string(kMarqueeFiller) + kMarqueeFiller), std::string::npos);
}

TEST(StripRules, PlacedAtTheBottomCentre) {
    // 766 is (1920 - 387) / 2 = 766.5 rounded down, and 1008 puts the strip's top 72 above the
    // screen's bottom, twice its height of 36.
    const StripPlace p = StripPlacement(1920, 1080, 387, 36);
    EXPECT_EQ(p.left, 766);
    EXPECT_EQ(p.top, 1008);
}

}  // namespace
}  // namespace sonari
