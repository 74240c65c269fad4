// Lyrics files: where they lie, how their bytes decode, and writing back.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "lyrics/lrc_file.h"
#include "lyrics/lyrics_model.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

using namespace std::string_literals;
using test::ReadAll;
using test::TempDir;

// The cases show that only the last extension is replaced, that a name with none gets ".lrc"
// appended, and that a dot in a folder name does not count as an extension.
TEST(LrcFile, LyricsFilePathReplacesTheExtension) {
    EXPECT_EQ(LyricsFilePath("/music/a - b.mp3"), "/music/a - b.lrc");
    EXPECT_EQ(LyricsFilePath("/music/a.b.c.wma"), "/music/a.b.c.lrc");
    EXPECT_EQ(LyricsFilePath("/music/noext"), "/music/noext.lrc");
    EXPECT_EQ(LyricsFilePath("/mu.sic/noext"), "/mu.sic/noext.lrc");
}

// Each row pairs the raw bytes of a file with the UTF-8 text and the encoding DecodeLrcBytes must
// report. The name is streamed into each failure so the failing row can be identified.
TEST(LrcFile, DecodingPicksTheEncoding) {
    struct {
        const char* name;
        std::string bytes;
        std::string text;
        // The reported encoding matters beyond reading: WritingKeepsTheEncoding shows that the
        // same value, passed to EncodeLrcText, reproduces the original bytes.
        LrcEncoding encoding;
    } const cases[] = {
        {"GBK", "[00:01.00]\xC4\xE3\xBA\xC3", "[00:01.00]你好", LrcEncoding::Cp936},
        {"UTF-8 with non-ASCII", "[00:01.00]你好", "[00:01.00]你好", LrcEncoding::Utf8},
        {"UTF-8 mark", "\xEF\xBB\xBF[00:01.00]x", "[00:01.00]x", LrcEncoding::Utf8Bom},
        {"UTF-8 mark, broken after it", "\xEF\xBB\xBFx\xFFy", "x\xEF\xBF\xBDy",
         LrcEncoding::Utf8Bom},
        {"plain ASCII reads as GBK", "[00:01.00]abc", "[00:01.00]abc", LrcEncoding::Cp936},
        {"a NUL ends the text", "ab\0cd"s, "ab", LrcEncoding::Cp936},
        {"UTF-16 is cut at its first NUL", "\xFF\xFE[\0000\0"s, "\xEF\xBF\xBD㘚",
         LrcEncoding::Cp936},
    };
    for (const auto& c : cases) {
        const LrcText t = DecodeLrcBytes(c.bytes);
        EXPECT_EQ(t.text, c.text) << c.name;
        EXPECT_EQ(t.encoding, c.encoding) << c.name;
    }
}

// The same lyrics are stored twice, once as code page 936 with CRLF ends and once as UTF-8 with LF
// ends. Both must give identical entries. The header is dropped, the double-tagged line becomes
// two entries, and the bare [00:02.00] takes the text of the next line.
TEST(LrcFile, GbkAndUtf8GiveTheSameModel) {
    TempDir dir;
    const std::string gbk =
        dir.Write("gbk.lrc",
                  "[ti:\xB8\xE8\xC7\xFA\xB5\xC4\xC3\xFB\xB3\xC6]\r\n[00:01.00]\xC4\xE3\xBA\xC3\r\n"
                  "[00:02.00]\r\n[00:03.00][00:04.00]\xCA\xC0\xBD\xE7\r\n");
    const std::string utf8 = dir.Write(
        "utf8.lrc", "[ti:歌曲的名称]\n[00:01.00]你好\n[00:02.00]\n[00:03.00][00:04.00]世界\n");
    // ReadLrcFile returns an optional, so both results are asserted present before they are
    // dereferenced.
    const auto a = ReadLrcFile(gbk);
    const auto b = ReadLrcFile(utf8);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->encoding, LrcEncoding::Cp936);
    EXPECT_EQ(b->encoding, LrcEncoding::Utf8);
    const std::vector<std::string> expected = {"[00:01.00]你好", "[00:02.00]世界", "[00:03.00]世界",
                                               "[00:04.00]世界"};
    EXPECT_EQ(ParseLrcLines(a->lines).entries, expected);
    EXPECT_EQ(ParseLrcLines(b->lines).entries, expected);
}

// The cases separate three outcomes. An absent file gives nullopt and no error. A directory throws
// LyricsFileError. A file one byte over kMaxLrcFileBytes also throws, and its message must contain
// 太大.
TEST(LrcFile, MissingUnreadableAndHostileFiles) {
    TempDir dir;
    EXPECT_EQ(ReadLrcFile(dir.File("none.lrc")), std::nullopt);
    EXPECT_THROW(ReadLrcFile(dir.path().string()), LyricsFileError);

    const std::string big = dir.Write("big.lrc", std::string(kMaxLrcFileBytes + 1, 'x'));
    try {
        ReadLrcFile(big);
        ADD_FAILURE() << "a file beyond the bound was read";
    } catch (const LyricsFileError& e) {
        EXPECT_NE(std::string(e.what()).find("太大"), std::string::npos);
    }

    // Five megabytes of noise and a file of only "]" load without harm.
    std::string noise(5u << 20, '\0');
    // A fixed-seed linear congruential generator makes the noise identical on every run. Each byte
    // is taken from the top of the state, where the bits vary most.
    std::uint32_t x = 12345;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
        // NUL bytes are turned into ']' because a NUL ends the decoded text. Without this the read
        // could stop early, and most of the noise would never reach the parser.
        if (c == '\0')
            c = ']';
    }
    const auto read = ReadLrcFile(dir.Write("noise.lrc", noise));
    ASSERT_TRUE(read);
    // However much text comes in, the parser stops at kMaxLyricsEntries entries.
    EXPECT_LE(ParseLrcLines(read->lines).entries.size(), kMaxLyricsEntries);
    // A lone "]" is not a tag, so it survives as one untagged entry.
    const auto only = ReadLrcFile(dir.Write("only.lrc", "]"));
    ASSERT_TRUE(only);
    EXPECT_EQ(ParseLrcLines(only->lines).entries, std::vector<std::string>{"]"});
}

// For each encoding, the text is encoded, written, read back as raw bytes, and then read again as
// lyrics. This proves the bytes match exactly and that ReadLrcFile detects the same encoding
// again. The read lines no longer carry the CRLF.
TEST(LrcFile, WritingKeepsTheEncoding) {
    TempDir dir;
    const std::string path = dir.File("a.lrc");
    const std::string text = "[00:01.00]你好\r\n";
    struct {
        LrcEncoding encoding;
        std::string bytes;
    } const cases[] = {
        {LrcEncoding::Cp936, "[00:01.00]\xC4\xE3\xBA\xC3\r\n"},
        {LrcEncoding::Utf8, text},
        {LrcEncoding::Utf8Bom, "\xEF\xBB\xBF" + text},
    };
    for (const auto& c : cases) {
        WriteLrcBytes(path, EncodeLrcText(text, c.encoding, path));
        EXPECT_EQ(ReadAll(path), c.bytes);
        const auto back = ReadLrcFile(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->encoding, c.encoding);
        EXPECT_EQ(back->lines, std::vector<std::string>{"[00:01.00]你好"});
    }
}

// 𠀀 needs a UTF-16 surrogate pair and cannot be held by code page 936. EncodeLrcText throws before
// WriteLrcBytes runs, its message names the character, and the file keeps "old".
TEST(LrcFile, GbkRefusesWhatItCannotHoldAndWritesNothing) {
    TempDir dir;
    const std::string path = dir.Write("a.lrc", "old");
    try {
        WriteLrcBytes(path, EncodeLrcText("[00:01.00]𠀀", LrcEncoding::Cp936, path));
        ADD_FAILURE() << "an unencodable character was written";
    } catch (const LyricsFileError& e) {
        EXPECT_NE(std::string(e.what()).find("𠀀"), std::string::npos);
    }
    EXPECT_EQ(ReadAll(path), "old");
}

// A folder with mode 0555 makes the write fail. The check is skipped for root, which is not bound
// by mode bits. The mode is restored at the end so TempDir can remove the folder.
TEST(LrcFile, AFailedWriteLeavesTheOldFile) {
    TempDir dir;
    const std::string folder = dir.File("ro");
    const std::string path = dir.Write("ro/a.lrc", "old");
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    if (::geteuid() != 0) {
        EXPECT_THROW(WriteLrcBytes(path, "new"), LyricsFileError);
        EXPECT_EQ(ReadAll(path), "old");
    }
    ::chmod(folder.c_str(), 0755);
}

// A save killed at any moment leaves the old file or the new one, whole.
TEST(LrcFile, AKilledSaveLeavesOldOrNewNeverCut) {
    TempDir dir;
    const std::string path = dir.File("a.lrc");
    const std::string a(200'000, 'a');
    const std::string b(300'000, 'b');
    // The file starts as `a`, so it holds known whole content before any child writes.
    WriteLrcBytes(path, a);
    // The wait grows from 1 ms by 0.7 ms each round, so the twenty kills land at different points
    // in the child's write loop.
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child loops until SIGKILL, writing b first and then alternating. It never leaves the
        // loop, so no test code runs in it.
        if (child == 0) {
            for (int i = 0;; ++i)
                WriteLrcBytes(path, i % 2 ? a : b);
        }
        ::usleep(static_cast<useconds_t>(1000 + round * 700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The two contents differ in length (200,000 and 300,000 bytes), so a cut or mixed file
        // cannot equal either one.
        const std::string now = ReadAll(path);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

}  // namespace
}  // namespace sonari
