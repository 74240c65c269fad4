// The main window's life: start-up placement and saved list, close to the
// tray and back, the tray's text rules, the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "app/rz_tray.h"
#include "app/tray_text.h"
#include "lyrics/lyrics_mirrors.h"
#include "lyrics/lyrics_protocol.h"
#include "lyrics/ser_lrc.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_label.h"
#include "skin/vs_slider.h"
#include "support/pump.h"
#include "support/temp_dir.h"
#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

TEST(StartUp, PlacesBothWindowsAndLoadsTheSavedList) {
    // jzlstTimer is the start-up step. It stops its own timer, places the main window at 800,472
    // (320 by 136) and puts the list directly below at y 608, which is 472 + 136. The four lines,
    // blank included, give four entries; the checks show the empty path first, then a. Loading
    // enables play but selects and opens nothing.
    WindowHarness h;
    // Last line without line end, a blank line, LF-only and CR LF ends.
    h.dir.Write("plimo.log", "/m/b.mp3\r\n\n/m/a.mp3\n/m/c.mp3");
    h.main().btn1->setEnabled(false);
    h.main().jzlstTimer();
    EXPECT_FALSE(h.main().jzlst.isActive());
    EXPECT_EQ(h.main().geometry(), QRect(800, 472, 320, 136));
    EXPECT_EQ(h.list().pos(), QPoint(800, 608));
    EXPECT_TRUE(h.list().isVisible());
    ASSERT_EQ(h.list().Count(), 4);
    EXPECT_EQ(h.list().EntryAt(0).FullPath(), "");  // the blank line
    EXPECT_EQ(h.list().EntryAt(1).FullPath(), "/m/a.mp3");
    EXPECT_EQ(h.list().CurrentIndex(), -1);
    EXPECT_TRUE(h.main().btn1->isEnabled());
    EXPECT_EQ(h.device->OpenCount(), 0);
}

// What could not be read is kept beside the list before the start-up rewrite
// replaces it, and the user is told where.
TEST(StartUp, SavedListReadOnlyInPartIsKeptAsideAndTheUserTold) {
    WindowHarness h;
    // The explicit length 24 keeps the embedded NUL: 10 characters, the NUL, then 13 characters.
    // Only the part before the NUL loads, giving one entry. The whole file is saved as
    // plimo.log.unread, and a balloon gives that path. The list's Timer1Timer then rewrites
    // plimo.log with just the loaded entry, while the copy keeps all 24 bytes.
    const std::string original("/m/b.mp3\r\n\0/m/lost.mp3\r\n", 24);
    h.dir.Write("plimo.log", original);
    h.main().jzlstTimer();
    ASSERT_EQ(h.list().Count(), 1);
    const std::string kept = h.dir.File("plimo.log.unread");
    ASSERT_EQ(h.tray().Balloons().size(), 1u);
    EXPECT_EQ(h.tray().Balloons()[0].text, QString::fromStdString("原文件已保存为：" + kept));
    h.list().Timer1Timer();
    EXPECT_EQ(test::ReadAll(h.dir.File("plimo.log")), "/m/b.mp3\r\n");
    EXPECT_EQ(test::ReadAll(kept), original);
}

TEST(StartUp, WithoutASavedListNothingIsLoaded) {
    WindowHarness h;
    // With no saved file the list stays empty, and play stays disabled as the test set it.
    h.main().btn1->setEnabled(false);
    h.main().jzlstTimer();
    EXPECT_EQ(h.list().Count(), 0);
    EXPECT_FALSE(h.main().btn1->isEnabled());
}

TEST(StartUp, WindowsAndInitialState) {
    WindowHarness h;
    const AppWindows& w = h.app->Windows();
    // The casts give one element type to a table mixing window classes.
    const std::pair<QWidget*, const char*> captions[] = {
        {w.MainPlay, "plimo play"},        {w.PlayList, "PlayList"},
        {(QWidget*)w.LrcShow, "歌词秀"},   {(QWidget*)w.about, "简明介绍"},
        {(QWidget*)w.miniplay, "Sonari"},  {(QWidget*)w.SerLrc, "网上搜索歌词"},
        {(QWidget*)w.EditLrc, "编辑歌词"}, {(QWidget*)w.minilrc, "MiniLrc"},
        {(QWidget*)w.Vision, "Vision"},    {(QWidget*)w.bTag, "tag-id3v1"}};
    for (const auto& [window, caption] : captions)
        EXPECT_EQ(window->windowTitle(), caption);
    TMainPlay& m = h.main();
    EXPECT_EQ(m.listname->text(), "暂无文件播放..");
    EXPECT_EQ(m.Label2->Caption(), "00:00");
    EXPECT_EQ(m.Label1->Caption(), "");
    EXPECT_TRUE(m.ballhint1->isChecked());
    EXPECT_FALSE(m.N70->isChecked());
    EXPECT_EQ(m.N80->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(m.N32->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    // At start only Timer3, jzlst and qq1 run. The playback timers Timer1, Timer2 and gd stay idle
    // until a track plays, with gd set to 320 ms.
    EXPECT_TRUE(m.Timer3.isActive() && m.jzlst.isActive() && m.qq1.isActive());
    EXPECT_FALSE(m.Timer1.isActive() || m.Timer2.isActive() || m.gd.isActive());
    EXPECT_EQ(m.gd.interval(), 320);
    EXPECT_EQ(h.tray().Tip(), "Sonari，静听精彩！");
    EXPECT_EQ(m.PositionText(), "00:00");
    EXPECT_EQ(m.LengthText(), "00:00");
}

TEST(CloseToTray, HidesAddsTheSecondIconAndComesBackOnItsClick) {
    WindowHarness h;
    // With a tray available, close hides the window and a second tray icon appears (trays[1]) with
    // its own tip. Its left click brings the window back after events are pumped, and the
    // closed-to-tray flag clears.
    h.main().show();
    h.main().close();
    EXPECT_FALSE(h.main().isVisible());
    ASSERT_EQ(h.trays.size(), 2u);
    FakeTrayIcon& extra = *h.trays[1];
    EXPECT_TRUE(extra.IsVisible());
    EXPECT_EQ(extra.Tip(), "Sonari~静听精彩！");
    extra.FireLeftClick();
    h.Pump();
    EXPECT_TRUE(h.main().isVisible());
    EXPECT_FALSE(h.main().IsClosedToTray());
}

TEST(CloseToTray, RestoreLeavesTheIconWhoseClickHidesAgain) {
    WindowHarness h;
    h.main().show();
    h.main().close();
    FakeTrayIcon& extra = *h.trays[1];
    // Restoring through N4 leaves the extra icon shown, and its left click now hides the window
    // instead. The last Pump runs whatever that click queued before the harness is destroyed.
    h.main().N4Click();
    EXPECT_TRUE(h.main().isVisible());
    EXPECT_TRUE(extra.IsVisible());
    extra.FireLeftClick();
    EXPECT_FALSE(h.main().isVisible());
    h.Pump();
}

TEST(CloseToTray, WithoutAnyTrayTheWindowStaysReachable) {
    WindowHarness h;
    // Both the existing icon and any new icon report no tray, so close does not leave the window
    // hidden in the tray.
    h.tray().SetTrayAvailable(false);
    h.services.createTrayIcon = [] {
        auto icon = std::make_unique<FakeTrayIcon>();
        icon->SetTrayAvailable(false);
        return icon;
    };
    h.main().show();
    h.main().close();
    EXPECT_FALSE(h.main().IsClosedToTray());
}

TEST(Minimise, LeavesTheTaskBarThroughTheTrayAndComesBackOnDoubleClick) {
    WindowHarness h;
    // jzlstTimer runs first so the list window is placed and shown. Minimising hides both windows
    // while the tray icon is visible, and a tray double click shows both again.
    h.main().jzlstTimer();
    h.main().show();
    ASSERT_TRUE(h.tray().IsVisible());
    h.main().VsHotSpot1Click();
    EXPECT_FALSE(h.main().isVisible());
    EXPECT_FALSE(h.list().isVisible());
    h.tray().FireDoubleClick();
    EXPECT_TRUE(h.main().isVisible());
    EXPECT_TRUE(h.list().isVisible());
}

TEST(Minimise, WithoutATrayWindowsStayOnTheTaskBar) {
    WindowHarness h;
    // With the tray unavailable and hidden, minimise falls back to an ordinary minimised window.
    h.tray().SetTrayAvailable(false);
    h.tray().Hide();
    h.main().jzlstTimer();
    h.main().show();
    h.main().VsHotSpot1Click();
    EXPECT_TRUE(h.main().isMinimized());
}

TEST(TrayText, BalloonCutsWholeCharactersByCodePageBytes) {
    WindowHarness h;
    const QString wide(40, QChar(0x4E2D));  // 中 x 40 = 80 bytes
    // Each of these characters takes 2 bytes in code page 936. The 40-character title becomes 31
    // characters, and the 100-character text becomes 63. For "a" plus wide at 63 bytes, 1 + 31 × 2
    // = 63 fits exactly. Text shorter than the limit is returned as it is.
    h.main().ShowBalloon(wide, QString(100, QChar(0x4E2D)));
    const auto& b = h.tray().Balloons().back();
    EXPECT_EQ(b.title, QString(31, QChar(0x4E2D)));  // 62 bytes: 63 would split one
    EXPECT_EQ(b.text, QString(63, QChar(0x4E2D)));   // 126 bytes
    EXPECT_EQ(CutToCp936Bytes("a" + wide, 63), "a" + QString(31, QChar(0x4E2D)));
    EXPECT_EQ(CutToCp936Bytes("short", 63), "short");
}

TEST(TrayText, TipChangesOnlyToShorterDifferentTexts) {
    WindowHarness h;
    RzTrayIcon& tray = h.main().RzTray();
    // Tips are counted from here. Repeating the current tip records no new one. A 63-byte tip is
    // taken. Both 64-byte tips, 64 ASCII letters and 32 wide characters, leave the 63-byte tip in
    // place.
    const std::size_t before = h.tray().Tips().size();
    tray.SetTip("Sonari，静听精彩！");  // the same: no change
    EXPECT_EQ(h.tray().Tips().size(), before);
    tray.SetTip(QString(63, 'x'));
    EXPECT_EQ(tray.Tip(), QString(63, 'x'));
    tray.SetTip(QString(64, 'y'));  // 64 bytes: kept as it was
    EXPECT_EQ(tray.Tip(), QString(63, 'x'));
    tray.SetTip(QString(32, QChar(0x4E2D)));  // 64 bytes in code page 936
    EXPECT_EQ(tray.Tip(), QString(63, 'x'));
}

// Sends an arrow key to the list as the window system would: to the focus
// widget of the active window.
void PressInList(WindowHarness& h, int key) {
    // Activation and focus are set first because the key must reach the list's focus widget.
    // sendEvent delivers it synchronously.
    h.list().activateWindow();
    QApplication::setActiveWindow(&h.list());
    h.list().lv1->setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(h.list().lv1, &press);
}

TEST(Keys, ArrowsInAnyWindowReachTheMainWindowUnlessAModalDialogIsOpen) {
    WindowHarness h;
    h.main().jzlstTimer();
    // trackbar2 starts at 100. Up raises it to 160 and Down brings it back, a step of 60.
    ASSERT_EQ(h.main().trackbar2->Position(), 100);
    PressInList(h, Qt::Key_Up);
    EXPECT_EQ(h.main().trackbar2->Position(), 160);
    PressInList(h, Qt::Key_Down);
    EXPECT_EQ(h.main().trackbar2->Position(), 100);

    QDialog modal;
    modal.setModal(true);
    // The zero-delay timer fires inside exec's own event loop, while the modal dialog is open. The
    // key is pressed there and then accept ends exec. The position staying at 100 shows the key
    // was not passed on.
    QTimer::singleShot(0, &modal, [&] {
        PressInList(h, Qt::Key_Up);
        modal.accept();
    });
    modal.exec();
    EXPECT_EQ(h.main().trackbar2->Position(), 100);
}

TEST(Menu, ShowHidePlaylistAndTheMenuButton) {
    WindowHarness h;
    h.main().jzlstTimer();
    // Triggering N70 toggles its mark and the list's visibility together. The list's own close
    // hides the list but leaves N70 checked, so mark and visibility can disagree afterwards.
    // ballhint1 toggles off.
    h.main().N70->trigger();
    EXPECT_TRUE(h.main().N70->isChecked());
    EXPECT_FALSE(h.list().isVisible());
    h.main().N70->trigger();
    EXPECT_TRUE(h.list().isVisible());
    h.list().VsHotSpot1Click();
    EXPECT_FALSE(h.list().isVisible());
    EXPECT_TRUE(h.main().N70->isChecked());
    h.main().ballhint1->trigger();
    EXPECT_FALSE(h.main().ballhint1->isChecked());
}

// The hot spot and the stepping commands run N70Click, which toggles the
// mark itself (the menu item is toggled by the menu).
TEST(Menu, ListHotSpotAndNextToggleThePlaylist) {
    WindowHarness h;
    h.main().jzlstTimer();
    // Hot spot 7 flips both the mark and the list.
    h.main().VsHotSpot7->OnClick()();
    EXPECT_TRUE(h.main().N70->isChecked());
    EXPECT_FALSE(h.list().isVisible());
    h.main().VsHotSpot7->OnClick()();
    EXPECT_FALSE(h.main().N70->isChecked());
    EXPECT_TRUE(h.list().isVisible());

    h.list().AddEntry("/m/a.mp3");
    h.list().AddEntry("/m/b.mp3");
    h.list().SetCurrentIndex(0);
    h.list().VsHotSpot1Click();  // the playlist's own close
    // The list was closed by its own hot spot, so the mark is unchecked while the list is hidden.
    // Next shows it again, leaves the mark unchecked and moves the selection from 0 to 1.
    h.main().btn5Click();        // next brings the hidden list back
    EXPECT_FALSE(h.main().N70->isChecked());
    EXPECT_TRUE(h.list().isVisible());
    EXPECT_EQ(h.list().CurrentIndex(), 1);
}

// "搜索歌词" searches for the playing track; the download lands beside it and
// ticks the lyrics box.
TEST(LyricsSearch, SearchCommandDownloadsBesideTheTrackAndTicksTheLyricsBox) {
    WindowHarness h;
    // The track is named "artist - title". The search and download answers are scripted for the
    // URLs built from the first mirror base. The settle delay is zeroed so nothing waits on time.
    const std::string song = h.dir.Write("music/Ann - Hello.mp3", "audio");
    h.AddPlayable({song.c_str()});
    h.list().SetCurrentIndex(0);
    h.main().btn1Click();
    h.Pump();
    const std::string base = LyricsMirrors::FromEnvironment().Base(0);
    h.http->SetAnswer(SearchUrl("Ann", "Hello", base),
                      "<?xml?>\r\n<result>\r\n<lrc id=\"7\" artist=\"Ann\" "
                      "title=\"Hello\"></lrc>\r\n</result>\r\n");
    h.http->SetAnswer(DownloadUrl("7", "Ann", "Hello", base), "[00:01.00]hi\r\n");
    TSerLrc& search = *h.app->Windows().SerLrc;
    search.SetSettleDelay(0);

    h.main().N82->trigger();
    ASSERT_TRUE(search.isVisible());
    // The search window fills in the artist from the file name. Timer1Timer is driven by hand ten
    // times instead of waiting for its timer. Once the lyrics box is checked, the lyrics sit
    // beside the track under the same base name, and the search window has closed.
    ASSERT_TRUE(test::PumpUntil([&] { return search.ListView1->topLevelItemCount() == 1; }));
    EXPECT_EQ(search.Edit1->text(), "Ann");
    for (int i = 0; i < 10; ++i)
        search.Timer1Timer();
    ASSERT_TRUE(test::PumpUntil([&] { return h.main().chk1->checkState() == Qt::Checked; }));
    EXPECT_EQ(test::ReadAll(h.dir.File("music/Ann - Hello.lrc")), "[00:01.00]hi\r\n");
    EXPECT_FALSE(search.isVisible());
}

}  // namespace
}  // namespace sonari
