#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace sonari {
namespace {

struct RoundTrip {
    const char* name;
    std::string utf8;
    std::string gbk;
};

TEST(Cp936, RoundTripsEveryGbkText) {
    const std::vector<RoundTrip> cases = {
        {"empty", "", ""},
        {"ascii", "Song - 01.mp3", "Song - 01.mp3"},
        {"chinese", "中文歌曲", "\xD6\xD0\xCE\xC4\xB8\xE8\xC7\xFA"},
        // The second byte is a backslash in ASCII; it must stay inside the
        // character, not become a path separator.
        {"trail byte 0x5C", "乗\\", "\x81\x5C\x5C"},
        {"euro at 0x80", "€5",
         "\x80"
         "5"},
        {"mixed", "a中b",
         "a\xD6\xD0"
         "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp936(c.utf8), c.gbk);
        EXPECT_EQ(Cp936ToUtf8(c.gbk), c.utf8);
        EXPECT_EQ(Cp936Length(c.utf8), c.gbk.size());
    }
}

TEST(Cp936, DecodesGb18030OnlyCharacters) {
    EXPECT_EQ(Cp936ToUtf8("\xA8\xBF"), "ǹ");               // double byte outside GBK
    EXPECT_EQ(Cp936ToUtf8("x\x95\x32\x82\x36y"), "x𠀀y");  // four-byte sequence
}

TEST(Cp936, CharactersGbkCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp936("a𠀀b"), "a?b");
    EXPECT_EQ(Utf8ToCp936("ǹ中"), "?\xD6\xD0");
    EXPECT_EQ(Cp936Length("𠀀中"), 3u);
    // Broken UTF-8 is not an error either.
    EXPECT_EQ(Utf8ToCp936("a\xFF"
                          "b"),
              "a?b");
    EXPECT_EQ(Utf8ToCp936("a\xE4\xB8"), "a?");
}

TEST(Cp936, LongTextsConvertAcrossEveryInputBoundary) {
    // Characters of 1, 2, 3 and 4 bytes at every offset of a long text, so
    // some straddle wherever the converter cuts its input.
    for (std::size_t pad = 0; pad < 4; ++pad) {
        std::string utf8(pad, 'a');
        std::string gbk(pad, 'a');
        for (int i = 0; i < 3000; ++i) {
            utf8 += i % 3 ? "中" : "x𠀀";
            gbk += i % 3 ? "\xD6\xD0" : "x\x95\x32\x82\x36";
        }
        EXPECT_EQ(Cp936ToUtf8(gbk), utf8) << pad;
        std::string withoutRare = utf8;
        for (std::size_t at; (at = withoutRare.find("𠀀")) != std::string::npos;)
            withoutRare.replace(at, 4, "中");
        std::string gbkCommon(pad, 'a');
        for (int i = 0; i < 3000; ++i)
            gbkCommon += i % 3 ? "\xD6\xD0" : "x\xD6\xD0";
        EXPECT_EQ(Utf8ToCp936(withoutRare), gbkCommon) << pad;
    }
}

TEST(Cp936, ExactEncodingRefusesWhatGbkCannotHold) {
    EXPECT_EQ(Utf8ToCp936Exact("a中?"), std::optional<std::string>("a\xD6\xD0?"));
    std::string bad;
    EXPECT_EQ(Utf8ToCp936Exact("中𠀀ǹ", &bad), std::nullopt);
    EXPECT_EQ(bad, "𠀀");
    EXPECT_EQ(Utf8ToCp936Exact("ǹ", &bad), std::nullopt);
    EXPECT_EQ(bad, "ǹ");
}

TEST(Cp936, InvalidBytesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(Cp936ToUtf8("a\xFF"
                          "b"),
              "a" + fffd + "b");
    // A lead byte without its trail: only the lead is lost.
    EXPECT_EQ(Cp936ToUtf8("\xD6 x"), fffd + " x");
    EXPECT_EQ(Cp936ToUtf8("ab\xD6"), "ab" + fffd);
    EXPECT_EQ(Cp936ToUtf8(std::string("\x00\xD6\xD0", 3)), std::string("\x00中", 4));
}

TEST(Cp936, TruncationNeverSplitsACharacter) {
    const std::string text = "ab\xD6\xD0\xCE\xC4";  // ab中文
    EXPECT_EQ(TruncateCp936(text, 0), "");
    EXPECT_EQ(TruncateCp936(text, 2), "ab");
    EXPECT_EQ(TruncateCp936(text, 3), "ab");
    EXPECT_EQ(TruncateCp936(text, 4), "ab\xD6\xD0");
    EXPECT_EQ(TruncateCp936(text, 5), "ab\xD6\xD0");
    EXPECT_EQ(TruncateCp936(text, 100), text);
    // 0x5C trail stays with its lead.
    EXPECT_EQ(TruncateCp936("\x81\x5C\x5C", 1), "");
    EXPECT_EQ(TruncateCp936("\x81\x5C\x5C", 2), "\x81\x5C");
    // Four-byte sequences are one character.
    EXPECT_EQ(TruncateCp936("\x95\x32\x82\x36z", 3), "");
    EXPECT_EQ(TruncateCp936("\x95\x32\x82\x36z", 4), "\x95\x32\x82\x36");
    // A stray lead byte at the end counts as one byte.
    EXPECT_EQ(TruncateCp936("a\xD6", 2), "a\xD6");
}

TEST(Cp936, ValidatesUtf8) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"plain", true},
        {"中文 ǹ 𠀀", true},
        {"\xC0\xAF", false},          // overlong '/'
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE4\xB8", false},          // cut off
        {"\x80", false},              // stray continuation
        {"\xD6\xD0", false},          // GBK bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
    }
}

TEST(Cp936, LegacyFieldsReadAsUtf8OnlyWhenWellFormed) {
    const std::string moon = "\xE6\x9C\x88\xE5\x85\x89";  // 月光 in UTF-8
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"Song", "Song"},
        {moon, moon},                // a UTF-8 tag stays as it is
        {"\xD4\xC2\xB9\xE2", moon},  // 月光 in GBK
        {"\xD4\xC2\xB9\xE2 and more", moon + " and more"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeCp936OrUtf8(c.bytes), c.text) << c.bytes;
}

TEST(Cp936, ConvertsOnSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    threads.reserve(4);
    std::vector<int> ok(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&ok, t] {
            int good = 0;
            for (int i = 0; i < 500; ++i) {
                good += Cp936ToUtf8(Utf8ToCp936("歌曲 " + std::to_string(i))) ==
                        "歌曲 " + std::to_string(i);
            }
            ok[static_cast<std::size_t>(t)] = good;
        });
    }
    for (auto& th : threads)
        th.join();
    for (int good : ok)
        EXPECT_EQ(good, 500);
}

}  // namespace
}  // namespace sonari
