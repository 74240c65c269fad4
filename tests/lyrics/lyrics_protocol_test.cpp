/*
 * Checks the pure helpers of the lyrics server protocol: query normalisation, ASCII lowering,
 * UTF-16 hex encoding, search and download URLs, the signed download code, the parsing of search
 * answers, and the mirror list taken from a setting. The search URL runs each field through
 * normalisation, lowering and hex encoding in turn. The download URL checks the id and signs it,
 * together with artist and title, through DownloadCode. No network is used; every URL is built on
 * the fixed base below.
 */
#include "lyrics/lyrics_protocol.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lyrics/lyrics_mirrors.h"

namespace sonari {

// Readable failures for both test files.
void PrintTo(const SearchResult& r, std::ostream* os) {
    *os << "{" << r.id << ", " << r.artist << ", " << r.title << "}";
}

namespace {

// The base has the same shape LyricsMirrors::Base returns, host followed by /dll/lyricsvr.dll, so
// the expected URLs have the real form.
const std::string kBase = "http://h/dll/lyricsvr.dll";

// Listed symbols are removed as whole characters, including full-width and CJK punctuation, and so
// are spaces. Letters, digits and Chinese characters stay.
TEST(NormaliseQuery, RemovesListedSymbolsAsWholeCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    const std::vector<Case> cases = {
        {"Ab Cd", "AbCd"},
        {"Ef-Gh", "EfGh"},
        {"It's (Live) [2004]", "ItsLive2004"},
        {"a`~!@#$%^&*()-_=+,<.>/?;:\"[{]}\\|€b", "ab"},
        {"稻香（Live版）", "稻香Live版"},
        {"《七里香》、晴天", "七里香晴天"},
        {"≈±√§№★→♂Ⅲ⒈㈠①⑴┌┼╋―", ""},
        // Letter case is ignored: small Roman numerals go with the capitals.
        {"ⅲ Ⅲ", ""},
        // 乗 is 0x81 0x5C in code page 936; its second byte is not a backslash.
        {"乗\\", "乗"},
        {"周杰伦", "周杰伦"},
        {"", ""},
    };
    // SCOPED_TRACE labels any failure with the input that caused it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NormaliseQuery(c.in), c.out);
    }
}

// Only ASCII A–Z change. The bytes of multibyte UTF-8 letters are left alone, so the text stays
// valid UTF-8.
TEST(AsciiLower, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(AsciiLower("ABC xyz 中ÄÉ"), "abc xyz 中ÄÉ");
}

// Each UTF-16 unit becomes four hex digits, low byte first. For example, 'a' (0x0061) gives 6100
// and 中 (0x4E2D) gives 2D4E. The limit is 499 units, so 499 'a' give 1996 digits. At 500 units,
// even when the last two come from one surrogate pair, the result is empty rather than cut short.
TEST(HexUtf16, WritesLittleEndianUnitsUpToTheLimit) {
    EXPECT_EQ(HexUtf16("abc"), "610062006300");
    EXPECT_EQ(HexUtf16("中"), "2D4E");
    EXPECT_EQ(HexUtf16("𠀀"), "40D800DC");  // a surrogate pair
    EXPECT_EQ(HexUtf16(""), "");
    const std::string longest(499, 'a');
    EXPECT_EQ(HexUtf16(longest).size(), 499u * 4);
    EXPECT_EQ(HexUtf16(longest + "a"), "");
    EXPECT_EQ(HexUtf16(std::string(498, 'a') + "𠀀"), "");  // 500 units
}

// "Ab Cd" becomes "abcd", which is 6100620063006400. In the third case the title holds only
// removed symbols, so "Title=" stays in the URL with no digits.
TEST(SearchUrl, NormalisesLowersAndHexesBothFields) {
    EXPECT_EQ(SearchUrl("Ab Cd", "Ef-Gh", kBase),
              kBase + "?sh?Artist=6100620063006400&Title=6500660067006800&Flags=0");
    EXPECT_EQ(SearchUrl("周杰伦", "稻香", kBase),
              kBase + "?sh?Artist=68547067264F&Title=3B7A9999&Flags=0");
    EXPECT_EQ(SearchUrl("A", "- !?（）", kBase), kBase + "?sh?Artist=6100&Title=&Flags=0");
}

// The table fixes the exact signed 32-bit results, including a negative id, empty text and the
// largest int32 id. Any change in overflow or byte handling therefore shows up.
TEST(DownloadCode, MatchesWorkedExamples) {
    struct Case {
        std::int32_t id;
        const char* text;
        std::int32_t code;
    };
    // The Chinese and negative rows come from an independent implementation
    // (the test server's).
    const std::vector<Case> cases = {
        {1, "abc", 252405022},   {123456, "abc", -306116922}, {42, "周杰伦稻香", -2051079815},
        {-7, "A&BC", -29241296}, {5, "", 606592286},          {2147483647, "x", 2143581398},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DownloadCode(c.id, c.text), c.code);
    }
}

// The code is taken over artist and title joined. ("a", "bc") with id 123456 gives the code of
// "abc", and 周杰伦 with 稻香 gives the code of 周杰伦稻香 from the table above.
TEST(DownloadUrl, CarriesIdAndSignedCode) {
    EXPECT_EQ(DownloadUrl("123456", "a", "bc", kBase), kBase + "?dl?Id=123456&Code=-306116922");
    EXPECT_EQ(DownloadUrl("42", "周杰伦", "稻香", kBase), kBase + "?dl?Id=42&Code=-2051079815");
}

// Refused ids are: empty, containing letters, a leading space or a decimal point, or a value as
// large as 99999999999. For length, artist and title together may reach 1020 characters; 1021
// throws.
TEST(DownloadUrl, RefusesIdsThatAreNotNumbersAndOverlongCandidates) {
    for (const char* id : {"", "abc", "5x", " 5", "99999999999", "1.5"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(DownloadUrl(id, "a", "b", kBase), LyricsProtocolError);
    }
    const std::string half(510, 'a');
    EXPECT_NO_THROW(DownloadUrl("1", half, half, kBase));
    EXPECT_THROW(DownloadUrl("1", half, half + "b", kBase), LyricsProtocolError);
}

// Wraps rows in the XML declaration line, the <result> tags and the chosen line end, which gives
// the three lines the parser requires.
std::string Answer(const std::string& rows, const char* eol = "\r\n") {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + eol + "<result>" + eol +
           rows + "</result>" + eol;
}

// Entities are decoded without regard to case (&amp; and &AMP;). Spaces before a row and a tab
// after it are ignored, and rows keep their order.
TEST(ParseSearchAnswer, ReadsRowsInOrder) {
    const std::string body = Answer(
        "<lrc id=\"5\" artist=\"A&amp;B\" title=\"C\"></lrc>\r\n"
        "  <lrc id=\"77\" artist=\"周杰伦\" title=\"稻香 &AMP; 晴天\"></lrc>\t\r\n");
    const std::vector<SearchResult> expected = {{"5", "A&B", "C"}, {"77", "周杰伦", "稻香 & 晴天"}};
    EXPECT_EQ(ParseSearchAnswer(body), expected);
    // Line ends of any kind.
    EXPECT_EQ(ParseSearchAnswer(Answer("<lrc id=\"5\" artist=\"A&amp;B\" title=\"C\"></lrc>\n"
                                       "<lrc id=\"77\" artist=\"周杰伦\" title=\"稻香 &AMP; "
                                       "晴天\"></lrc>\r",
                                       "\n")),
              expected);
    EXPECT_TRUE(ParseSearchAnswer(Answer("")).empty());
}

// Each line yields exactly one result even when it is garbage or empty. A result therefore does
// not prove its line was well formed.
TEST(ParseSearchAnswer, CutsBrokenLinesByPosition) {
    struct Case {
        const char* line;
        SearchResult result;
    };
    const std::vector<Case> cases = {
        // No artist marker: the artist runs from character 10.
        {"<lrc id=\"7\" title=\"T\"></lrc>", {"", "7", "T"}},
        // No end marker: the title is empty.
        {"<lrc id=\"7\" artist=\"A\" title=\"T\">", {"7", "A", ""}},
        {"garbage", {"", "", ""}},
        {"", {"", "", ""}},
        // Only one decoding pass: &amp;amp; leaves &amp;.
        {"<lrc id=\"1\" artist=\"&amp;amp;\" title=\"&lt;\"></lrc>", {"1", "&amp;", "&lt;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto results = ParseSearchAnswer(Answer(std::string(c.line) + "\r\n"));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.result);
    }
}

TEST(ParseSearchAnswer, BytesThatAreNotUtf8ReadAsQuestionMarks) {
    const auto results =
        ParseSearchAnswer(Answer("<lrc id=\"1\" artist=\"a\xFF\" title=\"\xFE\x80\"></lrc>\r\n"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (SearchResult{"1", "a?", "??"}));
}

// A body shorter than three lines throws instead of returning an empty list.
TEST(ParseSearchAnswer, FewerThanThreeLinesIsAnError) {
    for (const char* body : {"", "<result></result>", "one\r\ntwo\r\n", "\n\n"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(ParseSearchAnswer(body), LyricsProtocolError);
    }
}

// The setting is a comma-separated host list, and each item replaces the default at its index. An
// empty item keeps the default, and a space after the comma is dropped (" h2" becomes h2). An
// index outside 0..1 gives an empty base.
TEST(LyricsMirrors, SettingReplacesDefaultsPerItem) {
    const LyricsMirrors defaults = LyricsMirrors::FromSetting("");
    EXPECT_EQ(LyricsMirrors::FromSetting("127.0.0.1:8080, h2").Base(1),
              "http://h2/dll/lyricsvr.dll");
    EXPECT_EQ(LyricsMirrors::FromSetting("127.0.0.1:8080").Base(0),
              "http://127.0.0.1:8080/dll/lyricsvr.dll");
    EXPECT_EQ(LyricsMirrors::FromSetting("127.0.0.1:8080").hosts[1], defaults.hosts[1]);
    EXPECT_EQ(LyricsMirrors::FromSetting(",h2").hosts[0], defaults.hosts[0]);
    EXPECT_EQ(defaults.Base(2), "");
    EXPECT_EQ(defaults.Base(-1), "");
}

}  // namespace
}  // namespace sonari
