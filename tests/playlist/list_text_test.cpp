/*
 * Checks the list text rules and the list file reader. ParseListText splits bytes into lines at
 * CR, LF or CR LF, stops at the first NUL and keeps every other byte, and CountListLines must
 * agree with it. SerializeList ends every line with CR LF, so parsing its output gives the lines
 * back. ReadListFile applies the same rules to a file and reports missing, non-regular, oversized
 * and over-long files with a status and a message naming the path.
 */
#include "playlist/list_text.h"
#include "playlist/list_file.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>

#include <random>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace sonari {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

TEST(ListText, ParseTable) {
    struct {
        const char* name;
        std::string bytes;
        Lines lines;
    } rows[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF alone", "a\nb\n", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"blank line in the middle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"mixed ends", "a\n\rb\r\r\nc", {"a", "", "b", "", "c"}},
        {"only a line end", "\r\n", {""}},
        {"empty file", "", {}},
        {"NUL stops reading", "a\r\nb\0c\r\nd"s, {"a", "b"}},
        {"NUL at the start", "\0a\r\n"s, {}},
        {"byte-order mark kept",
         "\xEF\xBB\xBF/m/歌.mp3\r\n/m/b.mp3",
         {"\xEF\xBB\xBF/m/歌.mp3", "/m/b.mp3"}},
        {"spaces kept", " a \r\n", {" a "}},
        {"m3u lines are entries", "#EXTM3U\n#EXTINF:120,Title\n", {"#EXTM3U", "#EXTINF:120,Title"}},
    };
    // Counting must agree with parsing on every row.
    for (const auto& r : rows) {
        EXPECT_EQ(ParseListText(r.bytes), r.lines) << r.name;
        EXPECT_EQ(CountListLines(r.bytes), r.lines.size()) << r.name;
    }
}

TEST(ListText, SerializeEndsEveryLineWithCrLf) {
    EXPECT_EQ(SerializeList({}), "");
    EXPECT_EQ(SerializeList({""}), "\r\n");
    EXPECT_EQ(SerializeList({"/m/a.mp3", "", "/歌/b.wma"}), "/m/a.mp3\r\n\r\n/歌/b.wma\r\n");
    // A path that holds a line end cannot come back as itself: left out.
    EXPECT_EQ(SerializeList({"/m/a\nb.mp3", "/m/c.mp3", "/m/d\r.mp3"}), "/m/c.mp3\r\n");
    Lines paths = {"/a/x.mp3", "", "rel/y.mp3", "\xff\xfe"};
    // The round trip holds for empty lines, relative paths and bytes that are not UTF-8.
    EXPECT_EQ(ParseListText(SerializeList(paths)), paths);
}

TEST(ListFile, ReadsByTheLineRules) {
    test::TempDir dir;
    std::string lf = dir.Write("lf.m3u", "/m/a.mp3\n/m/b.mp3\n");
    std::string crlf = dir.Write("crlf.ini", "/m/a.mp3\r\n/m/b.mp3");
    ListReadResult a = ReadListFile(lf);
    ListReadResult b = ReadListFile(crlf);
    ASSERT_TRUE(a.Ok()) << a.error;
    ASSERT_TRUE(b.Ok()) << b.error;
    EXPECT_EQ(a.lines, (Lines{"/m/a.mp3", "/m/b.mp3"}));
    // LF and CR LF files give the same lines.
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_TRUE(a.error.empty());
}

TEST(ListFile, RandomBytesAndNulBytes) {
    test::TempDir dir;
    std::mt19937 rng(11);
    std::string noise(100'000, '\0');
    for (char& c : noise)
        c = static_cast<char>(rng() % 255 + 1);  // no NUL: read it all
    ListReadResult r = ReadListFile(dir.Write("noise.m3u", noise));
    ASSERT_TRUE(r.Ok());
    std::size_t total = 0;
    for (const auto& line : r.lines) {
        // No line keeps a CR or LF byte.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        total += line.size();
    }
    EXPECT_EQ(r.lines, ParseListText(noise));
    // About 2 in 255 bytes are line ends, so nearly all of the 100000 bytes stay in lines.
    EXPECT_GT(total, 90'000u);

    // Reading stops at the first NUL, so b is never reached.
    r = ReadListFile(dir.Write("nul.m3u", "a\r\n\0\0b\r\n"s));
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.lines, Lines{"a"});
}

// Errors are our own words in the interface's language, naming the file,
// with the system's reason after them.
TEST(ListFile, FailuresAreReadable) {
    test::TempDir dir;
    const std::string none = dir.File("none.m3u");
    ListReadResult missing = ReadListFile(none);
    EXPECT_EQ(missing.status, ListReadStatus::Missing);
    // The message names the file and ends with the system's text for ENOENT.
    EXPECT_EQ(missing.error, "无法读取播放列表“" + none + "”：" + std::strerror(ENOENT));
    EXPECT_TRUE(missing.lines.empty());

    ListReadResult folder = ReadListFile(dir.path().string());
    EXPECT_EQ(folder.status, ListReadStatus::Failed);
    EXPECT_EQ(folder.error, "无法读取播放列表“" + dir.path().string() + "”：不是普通文件");

    // Larger than the cap: refused from its size, never read.
    std::string big = dir.File("big.m3u");
    {
        FILE* f = std::fopen(big.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Seeking to kMaxListFileBytes and writing one byte gives a file one byte over the cap
        // without writing all of its bytes.
        ASSERT_EQ(std::fseek(f, static_cast<long>(kMaxListFileBytes), SEEK_SET), 0);
        std::fputc('x', f);
        std::fclose(f);
    }
    ListReadResult tooBig = ReadListFile(big);
    EXPECT_EQ(tooBig.status, ListReadStatus::Failed);
    EXPECT_EQ(tooBig.error, "无法读取播放列表“" + big + "”：文件大于 64 MiB");
    EXPECT_TRUE(tooBig.lines.empty());

    ListReadResult tooMany =
        ReadListFile(dir.Write("lines.m3u", std::string(kMaxListLines + 1, '\n')));
    EXPECT_EQ(tooMany.status, ListReadStatus::Failed);
    EXPECT_EQ(tooMany.error, "无法读取播放列表“" + dir.File("lines.m3u") + "”：超过 2000000 行");
    EXPECT_TRUE(tooMany.lines.empty());
}

}  // namespace
}  // namespace sonari
