/*
 * Exercises the steps of a lyrics search: splitting a track title into query fields, the
 * auto-download countdown, placing and saving the .lrc beside a song, the request headers, and a
 * full run against a local test server. The chain test shows the order the steps need. SearchUrl
 * feeds SearchLyrics. The chosen SearchResult's id, artist and title feed DownloadUrl.
 * DownloadLyrics returns the text, and SaveDownloadedLyrics writes it beside the song, in code
 * page 936 when every character fits.
 */
#include "lyrics/lyrics_search.h"

#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "lyrics/lyrics_mirrors.h"
#include "platform/codepage.h"
#include "platform/fake/fake_http_client.h"
#include "support/lyrics_test_server.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

// Only the part before the first '-' and the part after it, up to any next '-', are used, and both
// are normalised. "A-B-C" drops C, and "A--B" gives an empty title. With no dash, the whole text
// becomes the title as it stands. Quotes protect a dash, and a doubled quote stands for one quote.
// Text between a closing quote and the dash is dropped.
TEST(PrefillFromTrackTitle, SplitsArtistAndTitle) {
    struct Case {
        const char* text;
        QueryFields fields;
    };
    const std::vector<Case> cases = {
        {"Ab Cd - Ef Gh", {"AbCd", "EfGh"}},
        {"No Dash Here", {"", "No Dash Here"}},
        {"A-B-C", {"A", "B"}},
        {"周杰伦 - 稻 香", {"周杰伦", "稻香"}},
        {"\"A-B\" - C", {"A-B", "C"}},
        {"\"A\"\"B\"x-C", {"A\"B", "C"}},
        {"A-", {"A", ""}},
        {"-B", {"", "B"}},
        {"A--B", {"A", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QueryFields got = PrefillFromTrackTitle(c.text);
        EXPECT_EQ(got.artist, c.fields.artist);
        EXPECT_EQ(got.title, c.fields.title);
    }
}

// Nine Counting steps show 9 down to 1 in the caption. The tenth step returns Expired and resets
// Remaining to 10, so expiry is reported once per run.
TEST(AutoDownloadCountdown, CountsTenStepsThenExpiresOnce) {
    AutoDownloadCountdown countdown;
    for (int n = 9; n >= 1; --n) {
        ASSERT_EQ(countdown.Next(true, false), AutoDownloadCountdown::Step::Counting);
        EXPECT_EQ(countdown.Caption(), std::to_string(n) + "秒后自动选择关闭");
    }
    EXPECT_EQ(countdown.Next(true, false), AutoDownloadCountdown::Step::Expired);
    EXPECT_EQ(countdown.Remaining(), 10);
}

// After two counting steps, a hidden window or a ticked box gives Stopped and resets the count to
// 10.
TEST(AutoDownloadCountdown, HiddenWindowOrTickedBoxStopsAndResets) {
    for (auto [visible, ticked] : {std::pair{false, false}, std::pair{true, true}}) {
        AutoDownloadCountdown countdown;
        countdown.Next(true, false);
        countdown.Next(true, false);
        EXPECT_EQ(countdown.Next(visible, ticked), AutoDownloadCountdown::Step::Stopped);
        EXPECT_EQ(countdown.Remaining(), 10);
    }
}

// The part after the last dot of the name is replaced, so ".hidden" becomes "/m/.lrc". An empty
// song path gives "" rather than ".lrc".
TEST(LyricsPathOfSong, ReplacesTheNamesExtension) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/m/a - b.mp3", "/m/a - b.lrc"}, {"/m/a.b.mp3", "/m/a.b.lrc"},
        {"/m/noext", "/m/noext.lrc"},     {"/m.d/noext", "/m.d/noext.lrc"},
        {"/m/.hidden", "/m/.lrc"},        {"", ""},
    };
    for (const auto& [song, lrc] : cases)
        EXPECT_EQ(LyricsPathOfSong(song), lrc) << song;
}

// dir is declared first because song and lrc are initialised from it. lrc is only the expected
// path; no file is created there.
class SaveLyricsTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    std::string song = dir.Write("歌手 - 歌.mp3", "audio");
    std::string lrc = dir.File("歌手 - 歌.lrc");
};

// Line ends are written as given, CRLF and LF mixed; only the encoding changes. The second save
// replaces the first file.
TEST_F(SaveLyricsTest, WritesCodePage936WithTheTextsOwnLineEnds) {
    const std::string text = "[00:01.00]你好\r\n[00:02.00]world\n";
    ASSERT_TRUE(SaveDownloadedLyrics(song, text));
    EXPECT_EQ(test::ReadAll(lrc), Utf8ToCp936(text));
    // A readable file is replaced.
    ASSERT_TRUE(SaveDownloadedLyrics(song, "[00:03.00]x"));
    EXPECT_EQ(test::ReadAll(lrc), "[00:03.00]x");
}

TEST_F(SaveLyricsTest, KeepsCharactersCodePage936CannotHold) {
    // Hangul is not in code page 936: the UTF-8 text is written as it came.
    const std::string text = "[00:01.00]사랑해 你好\n";
    // When any character does not fit, the whole text stays UTF-8, 你好 included.
    ASSERT_TRUE(SaveDownloadedLyrics(song, text));
    EXPECT_EQ(test::ReadAll(lrc), text);
    // Bytes that are not UTF-8 at all become '?'.
    ASSERT_TRUE(SaveDownloadedLyrics(song,
                                     "a\xFF"
                                     "b"));
    EXPECT_EQ(test::ReadAll(lrc), "a?b");
}

TEST_F(SaveLyricsTest, NoSongWritesNothing) {
    const QString before = QDir::currentPath();
    // The working directory moves into the temp folder, so a ".lrc" resolved against it would land
    // where the check below looks.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path().string())));
    EXPECT_FALSE(SaveDownloadedLyrics("", "[00:01.00]x"));
    QDir::setCurrent(before);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".lrc"));
}

TEST_F(SaveLyricsTest, FailuresAreErrorsAndLeaveWhatIsThere) {
    // A folder where the lyrics file would go is not overwritten.
    std::filesystem::create_directory(lrc);
    // This failure throws LyricsFileError rather than returning false; false is only seen for the
    // empty song path.
    EXPECT_THROW(SaveDownloadedLyrics(song, "x"), LyricsFileError);
    EXPECT_TRUE(std::filesystem::is_directory(lrc));
    // A song in a folder that is not there.
    EXPECT_THROW(SaveDownloadedLyrics(dir.File("gone/a.mp3"), "x"), LyricsFileError);
}

// The fake answers "u" with an empty body. DownloadLyrics throws on it, but the single request is
// still recorded, with exactly two headers in this order.
TEST(LyricsRequests, CarryTheHeadersAndRefuseEmptyLyrics) {
    FakeHttpClient http;
    http.SetAnswer("u", "");
    EXPECT_THROW(DownloadLyrics(http, "u"), LyricsProtocolError);
    const auto requests = http.Requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].headers.size(), 2u);
    EXPECT_EQ(requests[0].headers[0].name, "Accept");
    EXPECT_EQ(requests[0].headers[0].value, "text/html, */*");
    EXPECT_EQ(requests[0].headers[1].name, "User-Agent");
    EXPECT_EQ(requests[0].headers[1].value, "Mozilla/3.0 (compatible; Indy Library)");
}

// Search, download (the server checks the Code) and save, with Chinese
// names through the whole chain.
TEST(LyricsSearchChain, FindsDownloadsAndSavesAgainstTheServer) {
    test::TempDir dir;
    const std::string lyrics = "[00:01.00]稻花香里说丰年\r\n[00:02.00]A&B\r\n";
    dir.Write("server/周杰伦 - 稻香.lrc", lyrics);
    dir.Write("server/A&B - C.lrc", "[00:01.00]amp\r\n");
    test::LyricsTestServer server(dir.File("server"));
    // Both mirror slots name the same server, so searching through Base(1) and downloading through
    // Base(0) reach it alike.
    LyricsMirrors mirrors = LyricsMirrors::FromSetting(server.Host() + "," + server.Host());
    auto http = CreateHttpClient();

    // Normalisation strips 《》 from the title, so the query still matches 稻香.
    const auto results = SearchLyrics(*http, SearchUrl("周杰伦", "《稻香》", mirrors.Base(1)));
    ASSERT_EQ(results.size(), 1u) << server.Log();
    EXPECT_EQ(results[0], (SearchResult{"1001", "周杰伦", "稻香"}));
    const std::string song = dir.Write("music/周杰伦 - 稻香.mp3", "audio");
    SaveDownloadedLyrics(
        song, DownloadLyrics(*http, DownloadUrl(results[0].id, results[0].artist, results[0].title,
                                                mirrors.Base(0))));
    // All characters of the downloaded text fit code page 936, so the file holds its converted
    // form.
    EXPECT_EQ(test::ReadAll(dir.File("music/周杰伦 - 稻香.lrc")), Utf8ToCp936(lyrics));

    // "&amp;" in the answer, decoded before the Code is computed.
    const auto amp = SearchLyrics(*http, SearchUrl("A&B", "C", mirrors.Base(0)));
    ASSERT_EQ(amp.size(), 1u);
    EXPECT_EQ(amp[0], (SearchResult{"1000", "A&B", "C"}));
    EXPECT_EQ(
        DownloadLyrics(*http, DownloadUrl(amp[0].id, amp[0].artist, amp[0].title, mirrors.Base(0))),
        "[00:01.00]amp\r\n");
    // "bad code" in the server log would mean a download's Code did not match the server's own
    // value.
    EXPECT_EQ(server.Log().find("bad code"), std::string::npos);
}

}  // namespace
}  // namespace sonari
