// The main window's transport and play modes over a scripted device.
#include <gtest/gtest.h>

#include <QAction>

#include "app/rz_tray.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_label.h"
#include "skin/vs_slider.h"
#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

// The scripted device plays these paths only because AddPlayable registers them. Entries added
// only through list.AddEntry are refused when played, as the removal tests below show.
constexpr const char* kA = "/m/a.mp3";
constexpr const char* kB = "/m/b.mp3";
constexpr const char* kC = "/m/c.mp3";
constexpr const char* kD = "/m/d.mp3";

// main and list are references into h, bound in the member initialisers. They depend on h being
// declared first, because members are built in declaration order.
struct Player : ::testing::Test {
    WindowHarness h;
    TMainPlay& main = h.main();
    TPlayList& list = h.list();

    void PlayRow(int row) {
        list.SetCurrentIndex(row);
        main.btn1Click();
        h.Pump();
    }
    // Reads the fake device's own mode, not the window's caption, so a test can tell paused from
    // stopped.
    DeviceMode Mode() const { return h.device->Mode(); }
};

// With no current row (-1), play, previous and next change nothing, and the device is never
// opened.
TEST_F(Player, NothingSelectedPlaysAndStepsNothing) {
    h.AddPlayable({kA, kB});
    main.btn1Click();
    main.btn4Click();
    main.btn5Click();
    EXPECT_EQ(h.device->OpenCount(), 0);
    EXPECT_EQ(list.CurrentIndex(), -1);
}

TEST_F(Player, NextOnTheLastEntryStoppedPausedAndPlaying) {
    h.AddPlayable({kA, kB, kC});
    list.SetCurrentIndex(2);
    // Stopped on the last row, next neither moves nor opens. Paused, it keeps the row and the
    // pause. Only while playing does it wrap to row 0 and open that file.
    main.btn5Click();  // nothing open yet
    EXPECT_EQ(list.CurrentIndex(), 2);
    EXPECT_EQ(h.device->OpenCount(), 0);

    PlayRow(2);
    main.btn2Click();
    ASSERT_EQ(Mode(), DeviceMode::Paused);
    main.btn5Click();
    EXPECT_EQ(list.CurrentIndex(), 2);
    EXPECT_EQ(Mode(), DeviceMode::Paused);

    main.btn1Click();  // resume
    ASSERT_EQ(Mode(), DeviceMode::Playing);
    main.btn5Click();
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_EQ(h.device->OpenPath(), kA);
    main.btn4Click();  // previous on the first wraps to the last
    EXPECT_EQ(list.CurrentIndex(), 2);
    EXPECT_EQ(h.device->OpenPath(), kC);
}

TEST_F(Player, NextWhilePausedMovesTheSelectionAndPlayResumesThePausedTrack) {
    h.AddPlayable({kA, kB});
    PlayRow(0);
    main.btn2Click();
    EXPECT_EQ(main.Label1->Caption(), "状态:暂停 ");
    // While paused, next moves only the selection to row 1. Play then resumes the paused kA
    // without reopening, so the open count is unchanged, although CurrentFile already reports kB.
    const int opens = h.device->OpenCount();
    main.btn5Click();
    EXPECT_EQ(list.CurrentIndex(), 1);
    EXPECT_EQ(Mode(), DeviceMode::Paused);
    main.btn1Click();
    EXPECT_EQ(Mode(), DeviceMode::Playing);
    EXPECT_EQ(h.device->OpenPath(), kA);
    EXPECT_EQ(h.device->OpenCount(), opens);
    EXPECT_EQ(main.CurrentFile(), kB);
    EXPECT_EQ(main.Label1->Caption(), "状态:播放 ");
}

TEST_F(Player, StopWhilePausedKeepsThePause) {
    h.AddPlayable({kA});
    PlayRow(0);
    // Stop after pause leaves the device paused, and the caption still shows the paused state.
    main.btn2Click();
    main.btn3Click();
    EXPECT_EQ(Mode(), DeviceMode::Paused);
    EXPECT_EQ(main.Label1->Caption(), "状态:暂停 ");
}

TEST_F(Player, PlayingSetsTheDisplays) {
    h.AddPlayable({kA});
    PlayRow(0);
    EXPECT_EQ(main.Label1->Caption(), "状态:播放 ");
    // The title display and the balloon title drop the extension, while listname keeps it. The
    // balloon stays for 10000 ms.
    EXPECT_EQ(main.TrackTitleText(), "a");
    EXPECT_EQ(main.listname->text(), "a.mp3");
    EXPECT_FALSE(main.btn1->isEnabled());
    EXPECT_TRUE(main.btn2->isEnabled());
    EXPECT_TRUE(main.btn3->isEnabled());
    EXPECT_TRUE(main.Timer1.isActive() && main.Timer2.isActive() && main.gd.isActive());
    ASSERT_FALSE(h.tray().Balloons().empty());
    EXPECT_EQ(h.tray().Balloons().back().title, "a");
    EXPECT_EQ(h.tray().Balloons().back().text, "Sonari，静听精彩！");
    EXPECT_EQ(h.tray().Balloons().back().timeoutMs, 10000);
}

TEST_F(Player, SequentialStopsAtTheEndOfTheList) {
    h.AddPlayable({kA, kB});
    // N2 selects sequential mode. The end of row 0 opens row 1. The end of row 1, the last, stops
    // playback, resets the displays and disables pause, stop and the position bar.
    main.N2Click();
    PlayRow(0);
    h.EndTrack();
    EXPECT_EQ(h.device->OpenPath(), kB);
    EXPECT_EQ(list.CurrentIndex(), 1);
    h.EndTrack();
    EXPECT_EQ(main.Label1->Caption(), "状态:停止 ");
    EXPECT_EQ(main.TrackTitleText(), "停止播放");
    EXPECT_EQ(main.listname->text(), "暂无文件播放..");
    EXPECT_TRUE(main.btn1->isEnabled());
    EXPECT_FALSE(main.btn2->isEnabled());
    EXPECT_FALSE(main.btn3->isEnabled());
    EXPECT_FALSE(main.trackbar1->isEnabled());
}

TEST_F(Player, SequentialFollowsTheFileThatEndedNotTheSelection) {
    h.AddPlayable({kA, kB, kC});
    main.N2Click();
    PlayRow(0);
    // Row 2 is selected mid-track. Following the selection would end the list; the next file is kB
    // because it follows row 0, the file that ended.
    list.SetCurrentIndex(2);  // the user looks elsewhere meanwhile
    h.EndTrack();
    EXPECT_EQ(h.device->OpenPath(), kB);
}

TEST_F(Player, RepeatListWrapsToTheFirstEntry) {
    h.AddPlayable({kA, kB});
    // N8 selects list repeat: the end of the last row wraps to row 0 and keeps playing.
    main.N8Click();
    PlayRow(1);
    h.EndTrack();
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_EQ(h.device->OpenPath(), kA);
    EXPECT_EQ(Mode(), DeviceMode::Playing);
}

TEST_F(Player, RepeatOneReplaysTheTrack) {
    h.AddPlayable({kA, kB});
    // N3 selects single repeat: the same file is opened again when it ends.
    main.N3Click();
    PlayRow(0);
    h.EndTrack();
    EXPECT_EQ(h.device->OpenPath(), kA);
    EXPECT_EQ(Mode(), DeviceMode::Playing);
    h.EndTrack();  // and again: the replay was started with a notice
    EXPECT_EQ(Mode(), DeviceMode::Playing);
}

TEST_F(Player, RandomNeverPicksTheLastEntry) {
    // Random is the mode at start. Over 40 track ends with four entries, row 3 is never the
    // choice, and every end still leaves the device playing.
    ASSERT_TRUE(main.N7->isChecked());  // the mode at start
    h.AddPlayable({kA, kB, kC, kD});
    PlayRow(0);
    for (int i = 0; i < 40; ++i) {
        h.EndTrack();
        ASSERT_EQ(Mode(), DeviceMode::Playing);
        EXPECT_NE(list.CurrentIndex(), 3);
    }
}

TEST_F(Player, RandomReplaysAOneEntryList) {
    h.AddPlayable({kA});
    PlayRow(0);
    // In random mode a one-entry list reopens that entry once more when it ends.
    const int opens = h.device->OpenCount();
    h.EndTrack();
    EXPECT_EQ(h.device->OpenCount(), opens + 1);
    EXPECT_EQ(h.device->OpenPath(), kA);
    EXPECT_EQ(Mode(), DeviceMode::Playing);
}

TEST_F(Player, UnplayableEntriesAreRemovedUntilOneStarts) {
    for (const char* bad : {"/m/a1.mp3", "/m/a2.mp3", "/m/a3.mp3"})
        list.AddEntry(bad);
    h.AddPlayable({"/m/b.mp3"});
    // Balloons are counted from this point on, ignoring any shown before. Each refused entry is
    // removed with an untitled notice, and the entry that moves into its row is tried next. After
    // three removals only b is left, and it plays, adding one more balloon.
    const std::size_t balloons = h.tray().Balloons().size();
    PlayRow(0);
    const auto& shown = h.tray().Balloons();
    ASSERT_EQ(shown.size(), balloons + 4);  // three removals, then the start
    for (std::size_t i = balloons; i < balloons + 3; ++i) {
        EXPECT_EQ(shown[i].title, "");
        EXPECT_EQ(shown[i].text, "not support,removing from playlist");
    }
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(h.device->OpenPath(), "/m/b.mp3");
    EXPECT_EQ(Mode(), DeviceMode::Playing);
}

TEST_F(Player, UnplayableLastEntryEndsWithNothingSelected) {
    h.AddPlayable({kA});
    list.AddEntry("/m/z.mp3");
    // Row 1 is refused and removed. The selection becomes -1 instead of moving to the remaining
    // row.
    PlayRow(1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.CurrentIndex(), -1);
}

TEST_F(Player, ForwardAndBackTwoSecondsStayInsideTheTrack) {
    // The track is 10000 ms. Back at position 0 stays at 0. With the bar at 3 s, the Right key
    // seeks to 5000, so the step counts from the bar's seconds. At 9000 ms, with the bar at 9,
    // forward would reach 11 s, past the 10 s end, so the position stays at 9000 instead of
    // clamping. Both leave playback running.
    h.AddPlayable({kA}, 10000);
    PlayRow(0);
    main.N21Click();  // back within the first two seconds
    EXPECT_EQ(h.device->PositionMs(), 0);
    EXPECT_EQ(Mode(), DeviceMode::Playing);
    main.trackbar1->SetPosition(3);
    main.FormShortCut(Qt::Key_Right);
    EXPECT_EQ(h.device->PositionMs(), 5000);
    h.device->SetPosition(9000);
    main.trackbar1->SetPosition(9);
    main.N20Click();  // forward near the end
    EXPECT_EQ(h.device->PositionMs(), 9000);
    EXPECT_EQ(Mode(), DeviceMode::Playing);
}

TEST_F(Player, PlayModeItemsAreExclusive) {
    // Menu items and hot spots share one play mode, and choosing one unchecks the others.
    // OnClick()() calls the handler the hot spot returns.
    main.N3Click();
    EXPECT_EQ(main.CurrentPlayMode(), PlayMode::RepeatOne);
    EXPECT_FALSE(main.N7->isChecked());
    main.shuffle->OnClick()();
    EXPECT_EQ(main.CurrentPlayMode(), PlayMode::Random);
    main.VsHotSpot4->OnClick()();
    EXPECT_EQ(main.CurrentPlayMode(), PlayMode::RepeatList);
}

TEST_F(Player, CdDoorCommandsGoToTheDoor) {
    // Opening and closing go to the fake door, once each.
    main.N27Click();
    main.N28Click();
    EXPECT_EQ(h.door->OpenCount(), 1);
    EXPECT_EQ(h.door->CloseCount(), 1);
}

}  // namespace
}  // namespace sonari
