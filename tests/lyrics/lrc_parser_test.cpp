// The positional LRC parser and the synchronisation step over its model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lyrics/lyrics_model.h"
#include "lyrics/lyrics_sync.h"

namespace sonari {
namespace {

using Lines = std::vector<std::string>;

// Input lines and the entries ParseLrcLines must produce from them.
struct ParseCase {
    const char* name;
    Lines lines;
    Lines entries;
};

// Tags are found by fixed character offsets, not by parsing brackets. That is why a three-digit
// fraction, an "[offset:...]" line and a ']' inside the text cut entries where they do. It is also
// why a line with two tags yields one entry per tag.
TEST(LrcParser, LinesBecomeEntries) {
    const ParseCase cases[] = {
        {"empty file", {}, {}},
        {"two tags share the text",
         {"[01:02.50][02:10.00]Hello"},
         {"[01:02.50]Hello", "[02:10.00]Hello"}},
        {"three-digit fraction loses the bracket", {"[01:02.500]Hi"}, {"[01:02.500Hi"}},
        {"short tag stays whole", {"[01:02]Hello"}, {"[01:02]Hello"}},
        {"no tag stays whole", {"Hello world lyric"}, {"Hello world lyric"}},
        {"offset is no header", {"[offset:500]"}, {"[offset:50"}},
        {"bracket inside the text", {"[00:12.34]abc]"}, {"[00:12.34]"}},
        {"bare tag borrows the next line",
         {"[00:10.00]", "[00:12.00]Second"},
         {"[00:10.00]Second", "[00:12.00]Second"}},
        {"bare tag as the last line", {"[00:01.00]a", "[03:00.00]"}, {"[00:01.00]a", "[03:00.00]"}},
        {"bare tag with blanks around", {"  [00:10.00] ", "b"}, {"  [00:10.00] b", "b"}},
        {"headers give nothing", {"[ti:Title]", "[ar:Singer]", "[00:01.00]x"}, {"[00:01.00]x"}},
        // Nine characters: no tag by the count, so not read as a header.
        {"nine-character header stays whole", {"[ti:Song]"}, {"[ti:Song]"}},
        {"ar: inside a lyric", {"[00:30.00]Guitar: solo"}, {}},
        {"header check is case-sensitive", {"[00:30.00]Ar: x"}, {"[00:30.00]Ar: x"}},
        {"short header stays whole", {"[ti:x]"}, {"[ti:x]"}},
        {"empty line stays", {"", "[00:01.00]a"}, {"", "[00:01.00]a"}},
        {"Chinese text after the tags",
         {"[00:01.00][00:05.00]你好"},
         {"[00:01.00]你好", "[00:05.00]你好"}},
        // Positions count characters: the "]" after four Chinese characters
        // is character 5, so the line carries no tag.
        {"bracket after wide characters", {"你好世界]"}, {"你好世界]"}},
        {"ten wide characters then a bracket",
         {"一二三四五六七八九十]x"},
         {"一二三四五六七八九十x"}},
    };
    // The case name tags each failure, since one loop checks every row.
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseLrcLines(c.lines).entries, c.entries) << c.name;
    }
}

// Both helpers work by character position. TimeKey takes five characters from index 1, and
// DisplayText takes everything from index 10. For "[01:02]Hello", index 10 is the second 'l', so
// the display is "lo". For "[歌词时间标签]一二三四", index 10 is 三, which shows the count is in characters,
// not bytes. Short entries give whatever part exists, down to "".
TEST(LrcParser, KeysAndDisplays) {
    struct {
        const char* entry;
        const char* key;
        const char* display;
    } const cases[] = {
        {"[01:02.50]Hello", "01:02", "Hello"},
        {"[01:02.500Hi", "01:02", "Hi"},
        {"[01:02]Hello", "01:02", "lo"},
        {"Hello world lyric", "ello ", "d lyric"},
        {"[offset:50", "offse", ""},
        {"[00:12.34]", "00:12", ""},
        {"[ti:x]", "ti:x]", ""},
        {"", "", ""},
        {"[0", "0", ""},
        {"[00:01.00]你好", "00:01", "你好"},
        {"[歌词时间标签]一二三四", "歌词时间标", "三四"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeKey(c.entry), c.key) << c.entry;
        EXPECT_EQ(DisplayText(c.entry), c.display) << c.entry;
    }
}

// The total size of the entries may exceed kMaxLyricsBytes by at most one input line, and the
// model must not come back empty.
TEST(LrcParser, HostileLinesStayBounded) {
    // Each "]" late in a long line makes ten more characters of tags, and
    // every tag repeats the text after it.
    std::string longLine(50'000, ']');
    longLine += std::string(50'000, 'x');
    const LyricsModel model = ParseLrcLines({longLine});
    std::size_t bytes = 0;
    for (const std::string& e : model.entries)
        bytes += e.size();
    EXPECT_LE(bytes, kMaxLyricsBytes + longLine.size());
    EXPECT_FALSE(model.entries.empty());

    // Five million brackets fill exactly kMaxLyricsEntries entries. The first entry is ten
    // brackets, which is the width of a tag slot counted by position.
    const LyricsModel brackets = ParseLrcLines({std::string(5'000'000, ']')});
    EXPECT_EQ(brackets.entries.size(), kMaxLyricsEntries);
    EXPECT_EQ(brackets.entries.front(), std::string(10, ']'));
}

// Builds a model straight from entries, without parsing, so the sync cases control every TimeKey.
LyricsModel Model(Lines entries) {
    return LyricsModel{std::move(entries)};
}

// SyncStep selects the last row whose TimeKey equals the position. At "00:05", rows 1 and 2 both
// match, so row 2 wins and anchorRow is 1, the row before it. focusList follows windowVisible.
// Strip text is only set when the strip is visible and a row matched: two spaces, the display text
// and CRLF.
TEST(LyricsSync, LastMatchDecides) {
    const LyricsModel model =
        Model({"[00:01.00]first", "[00:05.00]a", "[00:05.50]b", "[00:09.00]c"});
    struct {
        const char* name;
        const char* position;
        bool windowVisible, stripVisible;
        int row, anchor;
        bool focus;
        std::optional<std::string> strip;
    } const cases[] = {
        {"before the first tag", "00:00", true, true, -1, -1, false, std::nullopt},
        {"row 0 goes to the top", "00:01", true, false, 0, -1, true, std::nullopt},
        {"two entries, the later wins", "00:05", true, true, 2, 1, true, "  b\r\n"},
        {"hidden window feeds a visible strip", "00:09", false, true, 3, 2, false, "  c\r\n"},
        {"after the last tag", "03:00", true, true, -1, -1, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const SyncAction a = SyncStep(model, c.position, c.windowVisible, c.stripVisible);
        EXPECT_EQ(a.row, c.row) << c.name;
        // anchorRow and focusList only carry meaning when a row matched, so they are checked only
        // then.
        if (a.row >= 0) {
            EXPECT_EQ(a.anchorRow, c.anchor) << c.name;
            EXPECT_EQ(a.focusList, c.focus) << c.name;
        }
        EXPECT_EQ(a.stripText, c.strip) << c.name;
    }
}

}  // namespace
}  // namespace sonari
