// The search window against the test lyrics server, with a host that
// records what the window asks of the main window.
#include "lyrics/ser_lrc.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "lyrics/ser_lrc_host.h"
#include "platform/codepage.h"
#include "platform/fake/fake_dialogs.h"
#include "support/lyrics_test_server.h"
#include "support/pump.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

using namespace std::chrono_literals;

// Stands in for the main window: each query returns a field the test sets, and each action the
// window asks for lands in balloons, reloaded or ticks for the test to inspect.
struct RecordingHost : SerLrcHost {
    QString TrackTitleText() const override { return trackTitle; }
    bool IsPlaying() const override { return playing; }
    std::string CurrentFile() const override { return currentFile; }
    // A fixed main-window rectangle; the window position checked at the end of the first test is
    // measured against it.
    QRect MainWindowGeometry() const override { return QRect(100, 50, 320, 136); }
    void ShowBalloon(const QString& text) override { balloons.push_back(text); }
    bool LyricsBoxTicked() const override { return lyricsTicked; }
    void ReloadLyrics(const std::string& songPath) override { reloaded.push_back(songPath); }
    void TickLyricsBox() override { ++ticks; }

    QString trackTitle;
    // Defaults to true, so showing the window prefills and searches unless a test turns it off.
    bool playing = true;
    std::string currentFile;
    // With this true, a download ends in ReloadLyrics for the open file and ticks stays 0. With it
    // false, the countdown download ends in one TickLyricsBox call.
    bool lyricsTicked = false;
    std::vector<QString> balloons;
    std::vector<std::string> reloaded;
    int ticks = 0;
};

class SerLrcTest : public ::testing::Test {
  protected:
    // Three server files share the title Song, so a search for Song lists three rows, A1 first and
    // A3 last. The A3 row carries a non-ASCII line, and AbCd - EfGh gives the single-row case.
    SerLrcTest() {
        dir.Write("server/A1 - Song.lrc", "[00:01.00]one\r\n");
        dir.Write("server/A2 - Song.lrc", "[00:01.00]two\r\n");
        dir.Write("server/A3 - Song.lrc", "[00:01.00]三\r\n");
        dir.Write("server/AbCd - EfGh.lrc", "[00:01.00]abcd\r\n");
        // The open track lives in music/, and lyrics are written beside it with .lrc in place of
        // .mp3, which is where LyricsOf reads.
        host.currentFile = dir.Write("music/A3 - Song.mp3", "audio");
        // Set once here, so every test runs with a zero settle delay.
        window.SetSettleDelay(0);
    }
    // Waits out any request still in flight before the members, window first, are destroyed.
    ~SerLrcTest() override {
        test::PumpUntil([&] { return !window.Busy(); });
    }

    // Shows the window for `title` and waits for the search's answer.
    void ShowFor(const char* title) {
        host.trackTitle = title;
        // Hiding first makes show() act again when an earlier call already left the window
        // visible, so each call prefills and searches anew.
        window.hide();
        window.show();
        // An ASSERT inside a helper only returns from the helper, so after a timeout the failure
        // is recorded and the calling test keeps running.
        ASSERT_TRUE(test::PumpUntil([&] { return !window.Busy(); }, 20000));
    }
    int Rows() const { return window.ListView1->topLevelItemCount(); }
    void WaitIdle() {
        ASSERT_TRUE(test::PumpUntil([&] { return !window.Busy(); }, 20000));
    }
    // Sends a request to the test server's mode address with a client of default limits, changing
    // how the server answers the searches and downloads that follow.
    void SetMode(const std::string& search, const std::string& download) {
        CreateHttpClient()->Get(server.ModeUrl(search, download), {});
    }
    std::string LyricsOf(const std::string& song) const {
        return test::ReadAll(dir.File("music/" + song + ".lrc"));
    }

    // Declaration order matters: the server reads files under dir, and the window holds references
    // to host, http and dialogs, so all of them are built before it and outlive it.
    test::TempDir dir;
    test::LyricsTestServer server{dir.File("server")};
    std::unique_ptr<HttpClient> http = [] {
        HttpLimits limits;
        limits.totalTimeout = 2s;  // the 15 s default would only slow the hostile cases
        return CreateHttpClient(limits);
    }();
    FakeDialogs dialogs;
    RecordingHost host;
    // The mirror setting names only the test server.
    TSerLrc window{host, *http, dialogs, LyricsMirrors::FromSetting(server.Host() + ",")};
};

TEST_F(SerLrcTest, ShowPrefillsFromTheTrackTitleAndSearches) {
    struct Case {
        const char* title;
        const char* artist;
        const char* song;
        int rows;
    };
    // "Ab Cd - Ef Gh" splits on the dash into two fields with their spaces removed, while
    // "A-Song-C" keeps the first two dash-separated parts and drops C.
    const std::vector<Case> cases = {
        {"Ab Cd - Ef Gh", "AbCd", "EfGh", 1},
        {"Song", "", "Song", 3},  // no "-": title only, spaces kept
        {"A-Song-C", "A", "Song", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ShowFor(c.title);
        EXPECT_EQ(window.Edit1->text(), c.artist);
        EXPECT_EQ(window.Edit2->text(), c.song);
        EXPECT_EQ(Rows(), c.rows);
        // A search that finds rows starts the countdown and leaves Button1 enabled.
        EXPECT_TRUE(window.Timer1->isActive());
        EXPECT_TRUE(window.Button1->isEnabled());
    }
    EXPECT_EQ(window.pos(), QPoint(420, 300));
    // The title column fills the list's width: no sideways scrolling.
    EXPECT_EQ(window.ListView1->header()->length(), window.ListView1->viewport()->width());
    EXPECT_TRUE(host.balloons.empty());
    // The server logs request headers, so this checks that searches send exactly this user agent
    // and accept header.
    EXPECT_NE(server.Log().find("ua=Mozilla/3.0 (compatible; Indy Library) accept=text/html, */*"),
              std::string::npos);
}

TEST_F(SerLrcTest, NothingPlayingKeepsTheFieldsAndDoesNotSearch) {
    host.playing = false;
    window.Edit1->setText("kept");
    window.show();
    WaitIdle();
    EXPECT_EQ(window.Edit1->text(), "kept");
    // An empty server log shows that no request went out.
    EXPECT_EQ(server.Log(), "");
}

TEST_F(SerLrcTest, NoResultSaysSo) {
    ShowFor("Nothing - Here");
    EXPECT_EQ(Rows(), 0);
    // With no rows there is one balloon and no countdown starts.
    EXPECT_EQ(host.balloons, std::vector<QString>{"找不到啦~"});
    EXPECT_FALSE(window.Timer1->isActive());
}

TEST_F(SerLrcTest, TenStepsDownloadTheLastRow) {
    ShowFor("Song");
    ASSERT_EQ(Rows(), 3);
    // Timer1Timer is called directly, one call per countdown step, and the first nine calls count
    // the label down from 9 to 1.
    for (int n = 9; n >= 1; --n) {
        window.Timer1Timer();
        EXPECT_EQ(window.autotext->text(), QString::number(n) + "秒后自动选择关闭");
    }
    // The tenth step hides the window, stops the timer and downloads the last row, the A3 file
    // served as Id=1002.
    window.Timer1Timer();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(window.autotext->text(), "自动关闭");
    // lyricsTicked is false here, so the download ends by asking the host to tick the lyrics box
    // once.
    ASSERT_TRUE(test::PumpUntil([&] { return host.ticks == 1; }, 20000));
    // The saved file holds the line converted to CP936, not the UTF-8 text of the server file.
    EXPECT_EQ(LyricsOf("A3 - Song"), Utf8ToCp936("[00:01.00]三\r\n"));
    EXPECT_NE(server.Log().find("dl?Id=1002"), std::string::npos);
    EXPECT_EQ(server.Log().find("bad code"), std::string::npos);
}

TEST_F(SerLrcTest, TickingAutoCloseStopsTheCountdown) {
    ShowFor("Song");
    window.Timer1Timer();
    window.Timer1Timer();
    // Ticking autotext makes the next step stop the countdown while the window stays open.
    window.autotext->setChecked(true);
    window.Timer1Timer();
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(window.autotext->text(), "自动关闭");
    EXPECT_TRUE(window.isVisible());
    // Still ticked, so the next search's countdown stops at its first step.
    ShowFor("Song");
    EXPECT_TRUE(window.Timer1->isActive());
    window.Timer1Timer();
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_TRUE(window.isVisible());
    // No download request reached the server in either countdown.
    EXPECT_EQ(server.Log().find("dl?"), std::string::npos);
}

TEST_F(SerLrcTest, DownloadWritesForTheTrackOpenAtThatMoment) {
    ShowFor("Song");
    // The open track changes after the search, so the download must go to the file open at the
    // double-click, not the one open when the window was shown.
    const std::string other = dir.Write("music/Other.mp3", "audio");
    host.currentFile = other;
    // With the lyrics box ticked, the host is asked to reload lyrics for that file instead of
    // ticking the box.
    host.lyricsTicked = true;
    window.ListView1->setCurrentItem(window.ListView1->topLevelItem(0));
    window.ListView1DblClick();
    ASSERT_TRUE(test::PumpUntil([&] { return !host.reloaded.empty(); }, 20000));
    EXPECT_EQ(host.reloaded, std::vector<std::string>{other});
    EXPECT_EQ(LyricsOf("Other"), "[00:01.00]one\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("music/A3 - Song.lrc")));
    EXPECT_EQ(host.ticks, 0);
}

TEST_F(SerLrcTest, WithoutATrackNothingIsWritten) {
    ShowFor("Song");
    // An empty current file leaves no track path to write beside.
    host.currentFile.clear();
    const QString before = QDir::currentPath();
    // The working directory moves to the temp dir, so a write to the bare relative path ".lrc"
    // would land where the check below looks.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path().string())));
    window.ListView1->setCurrentItem(window.ListView1->topLevelItem(0));
    window.ListView1DblClick();
    WaitIdle();
    // Extra pumping gives any late write time to appear before the directory is restored.
    test::PumpFor(50);
    QDir::setCurrent(before);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".lrc"));
    EXPECT_EQ(host.ticks, 0);
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SerLrcTest, HostileSearchAnswersEndInTheBalloon) {
    // Each mode breaks only the search and leaves downloads normal, and balloons are cleared so
    // each pass sees only its own.
    for (const char* mode : {"silent", "trickle", "huge", "status500", "redirect", "oneline"}) {
        SCOPED_TRACE(mode);
        SetMode(mode, "ok");
        host.balloons.clear();
        ShowFor("Song");
        EXPECT_EQ(Rows(), 0);
        EXPECT_EQ(host.balloons, std::vector<QString>{"网络异常啦~"});
        // After a failed search Button1 is enabled again and no countdown runs.
        EXPECT_TRUE(window.Button1->isEnabled());
        EXPECT_FALSE(window.Timer1->isActive());
    }
    // Bytes that are not UTF-8 read as '?'; the rows are still there.
    SetMode("badutf8", "ok");
    ShowFor("Song");
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(window.ListView1->topLevelItem(0)->text(1), "??A1");
}

TEST_F(SerLrcTest, FailedDownloadsShowAnErrorAndWriteNothing) {
    struct Case {
        const char* search;
        const char* download;
        const char* message;
    };
    // Each case breaks either the download or, with badid, the id in the search answer. The single
    // message must contain the given text, so a redirect is reported as HTTP 302 rather than
    // followed.
    const std::vector<Case> cases = {
        {"ok", "silent", "超时"},       {"ok", "trickle", "超时"},
        {"ok", "huge", "超过"},         {"ok", "status500", "HTTP 500"},
        {"ok", "redirect", "HTTP 302"}, {"badid", "ok", "不是有效的整数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.download);
        SetMode(c.search, c.download);
        dialogs.ClearRecords();
        ShowFor("Song");
        window.ListView1->setCurrentItem(window.ListView1->topLevelItem(0));
        window.ListView1DblClick();
        WaitIdle();
        // Exactly one message per failure, and neither the lyrics file nor the lyrics box is
        // touched.
        ASSERT_EQ(dialogs.Messages().size(), 1u);
        EXPECT_TRUE(dialogs.Messages()[0].text.contains(c.message))
            << dialogs.Messages()[0].text.toStdString();
        EXPECT_FALSE(std::filesystem::exists(dir.File("music/A3 - Song.lrc")));
        EXPECT_EQ(host.ticks, 0);
    }
}

}  // namespace
}  // namespace sonari
