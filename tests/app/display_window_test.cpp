// The displays and the adding commands on the real windows, over a scripted
// device and scripted dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QRegularExpression>

#include "app/rz_tray.h"
#include "platform/codepage.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_label.h"
#include "skin/vs_slider.h"
#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

// Each test gets fresh windows over the scripted device. Play gives the device a length for the
// path, lists and selects the entry, and presses btn1. It then pumps queued events before checking
// that the device plays.
struct Displays : ::testing::Test {
    WindowHarness h;
    TMainPlay& main = h.main();
    TPlayList& list = h.list();

    void Play(const char* path, std::int64_t lengthMs = 187000) {
        h.device->SetLength(path, lengthMs);
        list.AddEntry(path);
        list.SetCurrentIndex(list.Model().IndexOfFullPath(path));
        main.btn1Click();
        h.Pump();
        ASSERT_EQ(h.device->Mode(), DeviceMode::Playing);
    }
};

TEST_F(Displays, BeforeTheFirstTrack) {
    EXPECT_EQ(main.Label2->Caption(), "00:00");
    EXPECT_EQ(main.PositionText(), "00:00");
    EXPECT_EQ(main.LengthText(), "00:00");
    EXPECT_EQ(main.gundong->Caption(), "");
    EXPECT_EQ(main.trackbar1->Position(), 0);
    EXPECT_FALSE(main.Timer1.isActive());
    EXPECT_FALSE(main.Timer2.isActive());
    EXPECT_FALSE(main.gd.isActive());
    // The scripted device still holds 0xFFFFFFFF, so start-up sends no volume.
    EXPECT_EQ(h.device->Volume(), 0xFFFFFFFFu) << "the volume is not touched at start";
    // Timers that run without a track change nothing.
    main.Timer1Timer();
    main.Timer2Timer();
    EXPECT_EQ(main.Label2->Caption(), "00:00");
    EXPECT_EQ(h.tray().Tip(), kTrayTip);
}

TEST_F(Displays, ClockLineRunsWithoutATrack) {
    // Timer3 runs from start, with or without a track, and writes the clock line into the
    // playlist's Label3.
    EXPECT_TRUE(main.Timer3.isActive());
    main.Timer3Timer();
    const QRegularExpression line(
        "^\\d{4}-\\d{2}-\\d{2} 星期[天一二三四五六] \\d{2}:\\d{2}:\\d{2}$");
    EXPECT_TRUE(line.match(list.Label3->Caption()).hasMatch())
        << list.Label3->Caption().toStdString();
}

TEST_F(Displays, Timer2WritesTheTimesFromTheBar) {
    Play("/m/a.mp3", 187000);
    h.device->SetPosition(65400);
    main.Timer2Timer();
    // 187000 ms gives a maximum of 187 s, and 65400 ms gives a position of 65 s. The length text
    // is read from the bar's maximum.
    EXPECT_EQ(main.trackbar1->MaxValue(), 187);
    EXPECT_EQ(main.trackbar1->Position(), 65);
    EXPECT_EQ(main.LengthText(), "03:07   ");
    EXPECT_EQ(main.PositionText(), "01:05");
    EXPECT_EQ(main.Label2->Caption(), "01:05");
    EXPECT_EQ(h.device->PositionMs(), 65400) << "the timer's own move never seeks";
    EXPECT_EQ(h.device->Mode(), DeviceMode::Playing);
}

TEST_F(Displays, ATrackUnderOneSecondLeavesTheBarsMaximum) {
    // 800 ms is 0 whole seconds, so the bar keeps its maximum of 100 and the length text reads
    // 01:40.
    Play("/m/short.mp3", 800);
    main.Timer2Timer();
    main.Timer1Timer();
    EXPECT_EQ(main.trackbar1->MaxValue(), 100);
    EXPECT_EQ(main.LengthText(), "01:40   ");
}

TEST_F(Displays, Timer1CaptionsAndTrayTip) {
    Play("/m/Song.mp3");
    main.Timer1Timer();
    EXPECT_EQ(main.N17->text(), "暂停");
    EXPECT_TRUE(main.N18->isEnabled());
    EXPECT_EQ(h.tray().Tip(), "Song\r  ~Sonari,享受音乐盛宴~  ");

    // Nineteen Chinese characters make the tip 64 bytes: the tip stays.
    main.SetTrackTitleText(QString(19, QChar(0x6B4C)));
    main.Timer1Timer();
    EXPECT_EQ(h.tray().Tip(), "Song\r  ~Sonari,享受音乐盛宴~  ");

    // btn2 pauses: the play item reads 播放 again and N18 stays enabled. Only the stopped device
    // further down disables N18.
    main.btn2Click();
    main.Timer1Timer();
    EXPECT_EQ(main.N17->text(), "播放");
    EXPECT_TRUE(main.N18->isEnabled());
    main.btn1Click();  // resume, then stop
    main.btn3Click();
    ASSERT_EQ(h.device->Mode(), DeviceMode::Stopped);
    main.Timer1Timer();
    EXPECT_EQ(main.N17->text(), "播放");
    EXPECT_FALSE(main.N18->isEnabled());
}

TEST_F(Displays, DraggingSeeksWhilePlayingAndOnlyMovesTheBarWhilePaused) {
    Play("/m/a.mp3", 187000);
    h.device->SetPosition(5000);
    main.Timer2Timer();
    // A position change that does not come from the timer counts as the user's. While playing it
    // seeks to 30 s and leaves UserSeek cleared.
    main.trackbar1->SetPosition(30);  // the user drags
    EXPECT_EQ(h.device->PositionMs(), 30000);
    EXPECT_EQ(h.device->Mode(), DeviceMode::Playing);
    EXPECT_TRUE(main.Timer1.isActive());
    EXPECT_FALSE(main.UserSeek);

    main.btn2Click();
    ASSERT_EQ(h.device->Mode(), DeviceMode::Paused);
    // While paused, the move only sets the bar: the device stays at 30 s, and Timer2 does not pull
    // the bar back.
    main.trackbar1->SetPosition(90);
    EXPECT_EQ(main.trackbar1->Position(), 90);
    EXPECT_EQ(h.device->PositionMs(), 30000);
    EXPECT_EQ(h.device->Mode(), DeviceMode::Paused);
    main.Timer2Timer();
    EXPECT_EQ(main.trackbar1->Position(), 90) << "no tick moves the bar while paused";

    main.btn1Click();  // resume
    main.Timer2Timer();
    // Once playing again, Timer2 puts the bar back on the device's second: 30000 ms gives 30.
    EXPECT_EQ(main.trackbar1->Position(), 30) << "back on the device's second";
    EXPECT_EQ(h.device->PositionMs(), 30000);
}

TEST_F(Displays, SeekHintShowsWhereAClickWouldGo) {
    // With the bar's default maximum of 100, x 147 points at 50 s and x 294 at 100 s. A negative x
    // is held at 0.
    const struct {
        int x;
        const char* hint;
    } cases[] = {{-5, "跳至00:00"}, {0, "跳至00:00"}, {147, "跳至00:50"}, {294, "跳至01:40"}};
    for (const auto& c : cases) {
        main.trackbar1MouseMove(c.x);
        EXPECT_EQ(main.trackbar1->toolTip(), c.hint) << c.x;
    }
}

TEST_F(Displays, ScrollingTitleCycles) {
    Play("/m/a.mp3", 187000);
    // Timer2 starts gd. Its first tick shows the length text, and sixteen more reach counter 17,
    // one past the title phase's start at 16.
    main.Timer2Timer();
    EXPECT_TRUE(main.gd.isActive());
    main.gdTimer();
    EXPECT_EQ(main.gundong->Caption(), "长度:03:07   ");
    for (int i = 1; i <= 16; ++i)
        main.gdTimer();
    EXPECT_EQ(main.gundong->Caption(), "歌曲:") << "no tag: the prefix alone";
    EXPECT_EQ(main.ScrollCounter, 17);
}

TEST_F(Displays, VolumeStepsAndMute) {
    // One step of 60 takes the slider to 160, sent as 0xA000A000. At 255 a further step sends
    // nothing, which the planted 0x12345678 shows.
    main.N30Click();
    EXPECT_EQ(main.trackbar2->Position(), 160);
    EXPECT_EQ(h.device->Volume(), 0xA000A000u);
    main.trackbar2->SetPosition(240);
    main.N30Click();
    EXPECT_EQ(h.device->Volume(), 0xFF00FF00u);
    h.device->SetVolume(0x12345678);
    main.N30Click();  // at 255: nothing changes, nothing is called
    EXPECT_EQ(h.device->Volume(), 0x12345678u);

    main.trackbar2->SetPosition(100);
    // Muting sends 0 and disables both arrows and the slider; the down arrow then changes neither
    // the slider nor the device.
    main.N32Click();
    EXPECT_EQ(h.device->Volume(), 0u);
    EXPECT_TRUE(main.N32->isChecked());
    EXPECT_EQ(main.N32->text(), "取消静音");
    EXPECT_FALSE(main.N30->isEnabled());
    EXPECT_FALSE(main.N31->isEnabled());
    EXPECT_FALSE(main.trackbar2->isEnabled());
    main.N31Click();  // the down arrow while muted
    EXPECT_EQ(main.trackbar2->Position(), 100);
    EXPECT_EQ(h.device->Volume(), 0u);

    main.N32->trigger();  // from the menu: unmute at full volume
    EXPECT_EQ(h.device->Volume(), 0xFF00FF00u);
    EXPECT_EQ(main.trackbar2->Position(), 100);
    EXPECT_FALSE(main.N32->isChecked());
    EXPECT_EQ(main.N32->text(), "静音");
    EXPECT_TRUE(main.N30->isEnabled());
    EXPECT_TRUE(main.trackbar2->isEnabled());
}

// ---- adding --------------------------------------------------------------------

TEST_F(Displays, FilesDialogDuplicateAndAdd) {
    // With c, which is already listed, first in the choice, the add stops at one message owned by
    // the main window. It adds nothing, selects c's row and leaves btn1 disabled.
    list.AddEntry("/m/a.mp3");
    list.AddEntry("/m/c.mp3");
    main.btn1->setEnabled(false);
    h.dialogs->QueueOpenFiles({"/m/c.mp3", "/m/b.mp3"});
    main.N81Click();
    EXPECT_EQ(list.Count(), 2);
    ASSERT_EQ(h.dialogs->Messages().size(), 1u);
    EXPECT_EQ(h.dialogs->Messages()[0].text, "已存在于播放列表中！");
    EXPECT_EQ(h.dialogs->Messages()[0].owner, &main);
    EXPECT_EQ(list.CurrentIndex(), 1);
    EXPECT_FALSE(main.btn1->isEnabled());

    // With b first, both files are added, c a second time; the current row becomes 0 and btn1 is
    // enabled. N48 on the playlist opens the same choice as N81.
    h.dialogs->QueueOpenFiles({"/m/b.mp3", "/m/c.mp3"});
    list.N48->trigger();  // the playlist's "文件"
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_TRUE(main.btn1->isEnabled());
}

TEST_F(Displays, FolderScanAddsAndKeepsTheSelection) {
    // Three of the four files join m.mp3, with the subfolder's w.mp3 right after it, and the
    // selection stays on row 0.
    list.AddEntry("/m/m.mp3");
    list.SetCurrentIndex(0);
    for (const char* name : {"f/x.MP3", "f/y.mp3", "f/z.wma", "f/sub/w.mp3"})
        h.dir.Write(name, "");
    h.dialogs->QueueFolder(h.dir.File("f"));
    main.N9->trigger();
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.EntryAt(0).Name, "m.mp3");
    EXPECT_EQ(list.EntryAt(1).Name, "w.mp3");
    EXPECT_EQ(list.CurrentIndex(), 0);
    EXPECT_EQ(h.dialogs->FolderCalls().at(0).title, "请选择目录");
}

TEST_F(Displays, DropOnThePlaylistStopsAtTheFirstRefusedFile) {
    h.device->SetLength("/d/a.mp3", 60000);
    h.device->SetLength("/d/c.mp3", 60000);
    // b.txt is refused and the drop stops there, so c.mp3 is never added. a.mp3 is opened and
    // played at once with no row selected (-1). The refusal is a topmost error box owned by the
    // playlist.
    list.onDropFiles({"/d/a.mp3", "/d/b.txt", "/d/c.mp3"});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(h.device->OpenPath(), "/d/a.mp3");
    EXPECT_EQ(h.device->Mode(), DeviceMode::Playing);
    EXPECT_EQ(list.CurrentIndex(), -1);
    EXPECT_EQ(main.TrackTitleText(), "a.mp3");
    EXPECT_EQ(main.Label1->Caption(), "状态:播放");
    EXPECT_EQ(main.listname->text(), "a.mp3");
    EXPECT_TRUE(main.Timer1.isActive() && main.Timer2.isActive() && main.gd.isActive());
    EXPECT_TRUE(main.btn2->isEnabled() && main.btn3->isEnabled());
    ASSERT_EQ(h.dialogs->Messages().size(), 1u);
    const auto& box = h.dialogs->Messages()[0];
    EXPECT_EQ(box.text, "不支持播放此类文件！");
    EXPECT_EQ(box.caption, "错误");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_TRUE(box.topmost);
    EXPECT_EQ(box.owner, &list);
}

TEST_F(Displays, DropOnTheMainWindowReportsByBalloon) {
    h.device->SetLength("/d/song.mp2", 60000);
    // Each drop adds to the running count. The suffix check is case-sensitive, .mp2 is accepted, a
    // folder is refused, and a file the device cannot open is still listed.
    const std::pair<std::vector<std::string>, int> drops[] = {
        {{"/d/song.MP3"}, 0},          // refused: case-sensitive
        {{"/d/song.mp2"}, 1},          // accepted although the dialog lacks it
        {{h.dir.path().string()}, 1},  // a folder
        {{"/d/missing.wav"}, 2},       // the device cannot open it: it stays listed
    };
    std::size_t balloons = 0;
    for (const auto& [paths, count] : drops) {
        main.FilesDropped(paths, false);
        EXPECT_EQ(list.Count(), count) << paths[0];
    }
    // Refusals on the main window come as tray balloons with an empty title, not message boxes.
    // There are three here: the .MP3, the folder and the wav that cannot be opened.
    for (const auto& balloon : h.tray().Balloons()) {
        if (balloon.text == "不支持播放此类文件！" && balloon.title.isEmpty())
            ++balloons;
    }
    EXPECT_EQ(balloons, 3u);
    EXPECT_TRUE(h.dialogs->Messages().empty());
    EXPECT_EQ(main.TrackTitleText(), "song.mp2") << "an unopened file changes no display";
}

TEST_F(Displays, ListFileIsAppendedAndAnUnreadableOneReported) {
    list.AddEntry("/m/a.mp3");
    main.btn1->setEnabled(false);
    // A list file that cannot be read adds nothing and names itself in an error box, with btn1
    // still disabled. The cancelled N35 after it enables btn1 again.
    h.dialogs->QueueOpenFiles({h.dir.File("missing.m3u")});
    main.N35Click();
    EXPECT_EQ(list.Count(), 1);
    ASSERT_EQ(h.dialogs->Messages().size(), 1u);
    EXPECT_EQ(h.dialogs->Messages()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(h.dialogs->Messages()[0].text.contains("missing.m3u"));
    EXPECT_FALSE(main.btn1->isEnabled());

    main.N35Click();  // cancelled
    EXPECT_TRUE(main.btn1->isEnabled());

    // A readable .m3u8 is appended line by line after the existing entry, so a.mp3 appears twice.
    h.dialogs->QueueOpenFiles({h.dir.Write("l.m3u8", "/m/a.mp3\n/m/b.mp3")});
    main.N35->trigger();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.EntryAt(1).FullPath(), "/m/a.mp3");
}

}  // namespace
}  // namespace sonari
