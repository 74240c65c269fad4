// The lyrics windows on the real main window with fake services: the lyrics
// window following the position text, the desktop strip it feeds, the main
// window's lyrics commands and the editor.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeView>

#include "app/window_harness.h"
#include "lyrics/edit_lrc.h"
#include "lyrics/lrc_show.h"
#include "lyrics/mini_lrc.h"
#include "lyrics/ser_lrc.h"
#include "skin/vs_label.h"
#include "skin/window_drag.h"

namespace sonari {
namespace {

using test::ReadAll;

// Each helper wraps one user action or one readback, so the tests read as short scripts against
// the real windows.
class LyricsWindows : public ::testing::Test {
  protected:
    TMainPlay& main() { return h.main(); }
    TLrcShow& show() { return *h.app->Windows().LrcShow; }
    Tminilrc& strip() { return *h.app->Windows().minilrc; }
    TEditLrc& editor() { return *h.app->Windows().EditLrc; }

    // A song in the test's folder, with `lrc` beside it unless null.
    std::string Song(const char* name, const char* lrc) {
        // The song file is empty; Play sets its length through the device, not from the file.
        std::string song = h.dir.Write(std::string(name) + ".mp3", "");
        if (lrc)
            h.dir.Write(std::string(name) + ".lrc", lrc);
        return song;
    }
    // ASSERT inside this void helper only returns from Play. The failure is recorded, but the
    // calling test keeps running.
    void Play(const std::string& song) {
        h.device->SetLength(song, 300000);
        h.list().AddEntry(song);
        h.list().SetCurrentIndex(h.list().Find(song));
        main().btn1Click();
        ASSERT_TRUE(main().IsPlaying());
    }
    // One synchronisation tick at the given position.
    void At(const char* position) {
        main().SetPositionText(position);
        show().tmr1Timer();
    }
    // Gives -1 when nothing is selected, matching SyncAction's no-row value.
    int SelectedRow() {
        const auto rows = show().lv1->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    // Typed at the end of the editor's text.
    void Type(const QString& text) {
        editor().memo->moveCursor(QTextCursor::End);
        editor().memo->insertPlainText(text);
    }
    int Rows() { return show().lv1->model()->rowCount(); }
    QString StripText() { return strip().Label1->Caption(); }
    // Only error-icon messages count, so information prompts such as the save question do not show
    // up here.
    std::vector<QString> Errors() {
        std::vector<QString> out;
        for (const auto& m : h.dialogs->Messages()) {
            if (m.icon == MessageIcon::Error)
                out.push_back(m.text);
        }
        return out;
    }

    test::WindowHarness h;
};

std::string Many(int count) {
    std::string lrc;
    for (int i = 0; i < count; ++i) {
        char line[48];  // room for any int, or the sanitizer build rejects it
        std::snprintf(line, sizeof line, "[00:%02d.00]line %d\r\n", i, i);
        lrc += line;
    }
    return lrc;
}

// The rows are 0 first, 1 twice (03), 2 twice (05), 3 later (05.50), then row 4+i for line i; the
// header makes no row. At "00:05", rows 2, 3 and 9 share the key, and row 9 is taken because it
// comes last.
TEST_F(LyricsWindows, FollowsThePositionAndFeedsTheStrip) {
    const std::string lrc =
        "[ti:Song Title]\r\n[00:01.00]first\r\n[00:03.00][00:05.00]twice\r\n"
        "[00:05.50]later\r\n" +
        Many(40).substr(0);
    const std::string song = Song("a", lrc.c_str());
    main().N79Click();  // the strip, the lyrics window hidden but loaded
    Play(song);
    ASSERT_TRUE(show().Model());
    ASSERT_TRUE(show().tmr1.isActive());
    EXPECT_FALSE(show().isVisible());
    EXPECT_TRUE(strip().isVisible());

    At("00:00");  // "00:00" is also line 0 of the many; the later entry wins
    EXPECT_EQ(SelectedRow(), 4);
    EXPECT_EQ(StripText(), "  line 0\r\n");

    At("00:05");  // two entries share the key: the later reaches the strip
    EXPECT_EQ(SelectedRow(), 9);
    EXPECT_EQ(StripText(), "  line 5\r\n");

    At("59:59");  // nothing matches: everything stays
    EXPECT_EQ(SelectedRow(), 9);
    EXPECT_EQ(StripText(), "  line 5\r\n");
}

// Sixty rows guarantee the list scrolls. The row before the selected one, not the selected row, is
// scrolled to the fixed offset checked here. Row 0 has no row before it, so the list stays at the
// top.
TEST_F(LyricsWindows, ScrollsTheRowBeforeToItsReadingPlace) {
    Play(Song("a", Many(60).c_str()));
    main().N44Click();
    h.Pump();
    ASSERT_TRUE(show().isVisible());
    ASSERT_EQ(Rows(), 60);
    QTreeView* lv1 = show().lv1;

    At("00:30");
    EXPECT_EQ(SelectedRow(), 30);
    EXPECT_EQ(lv1->visualRect(lv1->model()->index(29, 0)).y(), 100);

    At("00:00");
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(lv1->verticalScrollBar()->value(), 0);
}

// Before the first tag nothing is selected, and the strip keeps its idle caption.
TEST_F(LyricsWindows, PositionsBeforeTheFirstTagSelectNothing) {
    Play(Song("a", "[00:10.00]x\r\n[00:20.00]y\r\n"));
    main().N44Click();
    At("00:03");
    EXPECT_EQ(SelectedRow(), -1);
    EXPECT_EQ(StripText(), "Sonari，静听精彩！");
}

// One direct gdTimer call is one scroll step. The label turns left-justified, loses its first
// character and gains "...music...".
TEST_F(LyricsWindows, LongLineRunsWhileTheStripIsHidden) {
    Play(Song("a", "[00:01.00]这是一行很长很长很长很长很长很长的歌词\r\n"));
    main().N79Click();
    At("00:01");
    const QString sent = StripText();
    strip().hide();
    strip().gdTimer();
    EXPECT_EQ(strip().Label1->Alignment(), TVsAlignment::vaLeftJustify);
    EXPECT_EQ(StripText(), sent.mid(1) + "...music...");
    At("00:01");  // hidden: no new line replaces the running one
    EXPECT_EQ(StripText(), sent.mid(1) + "...music...");
}

// Each click moves chk1 to its next state: partly checked, which loads nothing; checked, which
// loads and shows; unchecked, which only hides.
TEST_F(LyricsWindows, LyricsBoxCyclesAndOnlyTickedShows) {
    Play(Song("a", "[00:01.00]x\r\n"));
    main().chk1->click();
    EXPECT_EQ(main().chk1->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(show().isVisible());
    EXPECT_FALSE(show().Model()) << "grey loads nothing";
    main().chk1->click();
    EXPECT_EQ(main().chk1->checkState(), Qt::Checked);
    EXPECT_TRUE(show().isVisible());
    EXPECT_EQ(Rows(), 1);
    main().chk1->click();
    EXPECT_EQ(main().chk1->checkState(), Qt::Unchecked);
    EXPECT_FALSE(show().isVisible());
    EXPECT_TRUE(show().tmr1.isActive()) << "hiding keeps the model and the timer";
}

// Choosing N44 unchecks N79 and hides the strip, so the two act as exclusive choices. Loading
// again does not add rows twice.
TEST_F(LyricsWindows, LyricsWindowCommandReplacesTheStrip) {
    Play(Song("a", "[00:01.00]x\r\n[00:02.00]y\r\n"));
    main().N79Click();
    EXPECT_TRUE(strip().isVisible());
    EXPECT_TRUE(main().N79->isChecked());
    main().N44Click();
    EXPECT_FALSE(strip().isVisible());
    EXPECT_TRUE(show().isVisible());
    EXPECT_TRUE(main().N44->isChecked());
    EXPECT_FALSE(main().N79->isChecked());
    EXPECT_EQ(Rows(), 2) << "loading twice leaves one row per entry";
}

TEST_F(LyricsWindows, StripMenuRestoresAndCloses) {
    Play(Song("a", "[00:01.00]x\r\n"));
    main().N79Click();
    strip().N1Click();  // "还原"
    EXPECT_FALSE(strip().isVisible());
    EXPECT_TRUE(show().isVisible());
    EXPECT_EQ(main().chk1->checkState(), Qt::Checked);
    QFont chosen("DejaVu Sans");
    chosen.setPixelSize(20);
    // The font is queued before N3Click, so the fake dialog returns it to the strip.
    h.dialogs->QueueFont(chosen);
    strip().N3Click();  // "字体"
    EXPECT_EQ(strip().Label1->font(), chosen);
    main().N79Click();
    strip().N4Click();  // "关闭"
    EXPECT_FALSE(strip().isVisible());
    EXPECT_FALSE(main().N79->isChecked());
}

TEST_F(LyricsWindows, StripSitsAtTheBottomCentreAndStaysOnMinimise) {
    Play(Song("a", "[00:01.00]x\r\n"));
    main().N79Click();
    // The strip is 387 by 36 pixels, centred across the 1920-pixel screen and 72 pixels from its
    // bottom.
    EXPECT_EQ(strip().geometry(), QRect((1920 - 387) / 2, 1080 - 72, 387, 36));
    // Dragged within 30 pixels of the work area's edges, it lies against them.
    const MoveHook snap = WindowMoveHook(&strip());
    ASSERT_TRUE(snap);
    // x=20 lies within 30 pixels of the left edge, so it snaps to 0. The bottom at 1015 lies 25
    // pixels above the work area's bottom at 1040, so the strip moves to 1004. The rectangle at
    // (300, 500) is far from every edge and stays put.
    EXPECT_EQ(snap(QRect(20, 1040 - 36 - 25, 387, 36)), QRect(0, 1040 - 36, 387, 36));
    EXPECT_EQ(snap(QRect(300, 500, 387, 36)), QRect(300, 500, 387, 36));
    main().VsHotSpot1Click();
    EXPECT_TRUE(strip().isVisible());
}

// An empty file still starts the timer, with zero rows, and a tick then selects nothing.
TEST_F(LyricsWindows, AnEmptyFileStartsTheTimerWithNoRows) {
    Play(Song("a", ""));
    main().N44Click();
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(show().tmr1.isActive());
    At("00:00");
    EXPECT_EQ(SelectedRow(), -1);
}

// A missing lyrics file is not an error: the search window opens instead and no error message
// appears.
TEST_F(LyricsWindows, MissingLyricsOpenTheSearchWindow) {
    Play(Song("a", nullptr));
    main().N44Click();
    EXPECT_TRUE(h.app->Windows().SerLrc->isVisible());
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(Errors().empty());
}

// A directory at the .lrc path makes reading fail. The error is reported once, while the song
// still plays and stays in the list.
TEST_F(LyricsWindows, UnreadableLyricsAreReportedAndTheSongPlays) {
    const std::string song = Song("a", nullptr);
    std::filesystem::create_directory(h.dir.File("a.lrc"));
    main().chk1->setCheckState(Qt::Checked);
    Play(song);
    EXPECT_TRUE(main().IsPlaying());
    EXPECT_EQ(h.list().Count(), 1) << "a lyrics error never removes the entry";
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Errors()[0].contains("无法读取歌词文件"));
}

// With no track playing, N83Click only shows a balloon and opens no file dialog. Once a track
// plays, the chosen file is copied beside it. The copy keeps the code page 936 bytes but gains
// CRLF ends, a final one included. The source file is left as it was, and the copy is loaded and
// shown.
TEST_F(LyricsWindows, LoadCommandCopiesTheChosenFileBesideTheSong) {
    main().N83Click();
    ASSERT_EQ(h.tray().Balloons().size(), 1u);
    EXPECT_EQ(h.tray().Balloons()[0].text, "未播放啦~");
    EXPECT_TRUE(h.dialogs->OpenFilesCalls().empty());

    const std::string song = Song("song", nullptr);
    const std::string other = h.dir.Write("other/x.lrc", "[00:01.00]\xC4\xE3\xBA\xC3\n[00:02.00]b");
    Play(song);
    h.dialogs->QueueOpenFiles({other});
    main().N83Click();
    ASSERT_EQ(h.dialogs->OpenFilesCalls().size(), 1u);
    const auto& filter = h.dialogs->OpenFilesCalls()[0].options.filters.at(0);
    EXPECT_EQ(filter.label, "LRC歌词文件");
    EXPECT_EQ(filter.patterns, std::vector<QString>{"*.LRC"});
    EXPECT_EQ(ReadAll(h.dir.File("song.lrc")), "[00:01.00]\xC4\xE3\xBA\xC3\r\n[00:02.00]b\r\n");
    EXPECT_EQ(ReadAll(other), "[00:01.00]\xC4\xE3\xBA\xC3\n[00:02.00]b");
    EXPECT_EQ(main().chk1->checkState(), Qt::Checked);
    EXPECT_TRUE(show().isVisible());
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(show().lv1->model()->index(0, 1).data().toString(), "你好");
}

// Gives 0 when stat fails. A file written anew under the same name normally gets a new inode, so
// an unchanged number shows the file was not replaced.
ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// N84Click closes the lyrics window fully before opening the editor: the timer stops, the box is
// cleared and the model is dropped. The editor shows the decoded text with LF ends.
TEST_F(LyricsWindows, EditCommandClosesTheLyricsAndOpensTheEditor) {
    Play(Song("a", "[00:01.00]\xC4\xE3\xBA\xC3\r\n[00:02.00]b\r\n"));
    main().N44Click();
    main().N84Click();
    EXPECT_FALSE(show().tmr1.isActive());
    EXPECT_EQ(main().chk1->checkState(), Qt::Unchecked);
    EXPECT_FALSE(show().Model()) << "closing discards the model";
    EXPECT_EQ(Rows(), 0);
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().memo->toPlainText(), "[00:01.00]你好\n[00:02.00]b\n");
    EXPECT_EQ(editor().geometry().size(), QSize(326, 218));

    // Unchanged: nothing asked, nothing written.
    const ino_t before = Inode(h.dir.File("a.lrc"));
    editor().close();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_TRUE(h.dialogs->Messages().empty());
    EXPECT_EQ(Inode(h.dir.File("a.lrc")), before);
}

// The save goes to the lyrics path of the track playing when the editor closes, b.lrc, not the
// file it opened. It keeps the code page 936 it read and turns LF into CRLF; a.lrc is untouched.
TEST_F(LyricsWindows, EditorSavesToTheTrackOpenAtCloseInTheReadEncoding) {
    Play(Song("a", "[00:01.00]\xC4\xE3\xBA\xC3\r\n"));
    main().N84Click();
    Type("[00:03.00]世界\n");
    Play(Song("b", nullptr));  // the track changes while the editor is open
    h.dialogs->QueueMessageResult(MessageResult::Yes);
    editor().close();
    ASSERT_EQ(h.dialogs->Messages().size(), 1u);
    const auto& asked = h.dialogs->Messages()[0];
    EXPECT_EQ(asked.text, "内容已经发生变化，是否保存它？");
    EXPECT_EQ(asked.caption, "Information");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(ReadAll(h.dir.File("b.lrc")),
              "[00:01.00]\xC4\xE3\xBA\xC3\r\n[00:03.00]\xCA\xC0\xBD\xE7\r\n");
    EXPECT_EQ(ReadAll(h.dir.File("a.lrc")), "[00:01.00]\xC4\xE3\xBA\xC3\r\n");
}

// Saving a character code page 936 cannot hold fails. The error names it, the editor stays open
// with the edits, and the file keeps its old bytes. Answering No afterwards closes without
// writing.
TEST_F(LyricsWindows, EditorRefusesWhatGbkCannotHoldAndStaysOpen) {
    Play(Song("a", "[00:01.00]\xC4\xE3\xBA\xC3\r\n"));
    main().N84Click();
    Type("[00:03.00]𠀀\n");
    h.dialogs->QueueMessageResult(MessageResult::Yes);
    editor().close();
    EXPECT_TRUE(editor().isVisible()) << "the edits are not lost";
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Errors()[0].contains("𠀀"));
    EXPECT_EQ(ReadAll(h.dir.File("a.lrc")), "[00:01.00]\xC4\xE3\xBA\xC3\r\n");

    h.dialogs->QueueMessageResult(MessageResult::No);
    editor().close();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(ReadAll(h.dir.File("a.lrc")), "[00:01.00]\xC4\xE3\xBA\xC3\r\n");
}

// For a missing file, an error names a.lrc and the editor still opens empty.
TEST_F(LyricsWindows, EditorOnAMissingFileReportsAndStillOpens) {
    Play(Song("a", nullptr));
    main().N84Click();
    EXPECT_TRUE(editor().isVisible());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Errors()[0].contains("a.lrc"));
    EXPECT_EQ(editor().memo->toPlainText(), "");
}

// A UTF-8 file with a byte-order mark is written back with the mark. So 𠀀, which code page 936
// refuses, is accepted here, and LF ends become CRLF.
TEST_F(LyricsWindows, EditorKeepsAUtf8FileUtf8) {
    Play(Song("a", "\xEF\xBB\xBF[00:01.00]你好\n"));
    main().N84Click();
    Type("[00:02.00]𠀀\n");
    h.dialogs->QueueMessageResult(MessageResult::Yes);
    editor().close();
    EXPECT_EQ(ReadAll(h.dir.File("a.lrc")), "\xEF\xBB\xBF[00:01.00]你好\r\n[00:02.00]𠀀\r\n");
}

}  // namespace
}  // namespace sonari
