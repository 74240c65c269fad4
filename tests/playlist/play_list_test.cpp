// The playlist window: order, keys, physical delete, automatic save.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeView>
#include <filesystem>

#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_launcher.h"
#include "playlist/play_list.h"
#include "playlist/playlist_host.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

// RecordingHost counts btn1Click calls in plays and btn3Click calls in stops. IsPlaying reports
// the `playing` field, so a test can switch it, and PlaylistHidden sets `hidden`. The other
// overrides do nothing, and MainMenu gives no menu.
struct RecordingHost : PlaylistHost {
    void btn1Click() override { ++plays; }
    void btn3Click() override { ++stops; }
    bool IsPlaying() const override { return playing; }
    void N81Click() override {}
    void N9Click() override {}
    void PlaylistHidden() override { hidden = true; }
    void ShowTagEditor() override {}
    QMenu* MainMenu() override { return nullptr; }
    int plays = 0, stops = 0;
    bool playing = false, hidden = false;
};

// Members are built in declaration order, so the temp folder, host and fakes exist before `list`
// takes references to them and a save file inside the temp folder; moving `list` above them would
// hand it objects not yet constructed.
struct PlayListWindow : ::testing::Test {
    test::TempDir dir;
    RecordingHost host;
    FakeDialogs dialogs;
    FakeLauncher launcher;
    TPlayList list{host, dialogs, launcher, dir.File("plimo.log")};

    // Press sends an unmodified key press straight to the list view, so the window's key handling
    // runs without needing a visible window or keyboard focus.
    void Press(int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(list.lv1, &event);
    }
    // Names gathers every entry's name in row order, so a test can compare the whole sort order in
    // one expectation.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(list.Count()));
        for (int i = 0; i < list.Count(); ++i)
            names.push_back(list.EntryAt(i).Name);
        return names;
    }
};

// "10.mp3" precedes "2.mp3" because the first differing characters, '1' and '2', decide, not the
// numbers. "a.mp3" precedes "B.mp3" although plain byte order would put 'B' (66) before 'a' (97).
TEST_F(PlayListWindow, SortsByNameWithTheLocaleNotNumerically) {
    list.AddEntry("/x/B.mp3");
    list.AddEntry("/y/a.mp3");
    list.AddEntry("/x/2.mp3");
    list.AddEntry("/x/10.mp3");
    EXPECT_EQ(Names(), (std::vector<std::string>{"10.mp3", "2.mp3", "a.mp3", "B.mp3"}));
    // Row 2 is "a.mp3", and its second column shows its folder with the trailing slash kept.
    EXPECT_EQ(list.lv1->model()->data(list.lv1->model()->index(2, 1)).toString(), "/y/");
}

// With an entry present but none selected, the per-entry actions start disabled while N6 is
// already enabled.
TEST_F(PlayListWindow, SelectionEnablesTheEntryCommands) {
    list.AddEntry("/m/a.mp3");
    EXPECT_EQ(list.CurrentIndex(), -1);
    EXPECT_FALSE(list.N1->isEnabled());
    EXPECT_TRUE(list.N6->isEnabled());
    list.SetCurrentIndex(0);
    EXPECT_EQ(list.CurrentIndex(), 0);
    for (QAction* item : {list.N1, list.N2, list.N3, list.N4, list.N5, list.N11}) {
        EXPECT_TRUE(item->isEnabled());
    }
    list.SetCurrentIndex(-1);
    EXPECT_FALSE(list.N2->isEnabled());
    // With one row, index 5 is out of range and leaves no selection (-1) instead of being clamped
    // to row 0.
    list.SetCurrentIndex(5);
    EXPECT_EQ(list.CurrentIndex(), -1);
}

// The first Delete press comes with no selection and removes nothing. After row 0 is selected, the
// second press removes one row and clears the selection. The file stays on disk and no message is
// shown.
TEST_F(PlayListWindow, DeleteKeyRemovesOnlyTheSelectedRowAndNotTheFile) {
    const std::string file = dir.Write("a.mp3", "x");
    list.AddEntry(file);
    list.AddEntry("/m/b.mp3");
    Press(Qt::Key_Delete);
    EXPECT_EQ(list.Count(), 2);
    list.SetCurrentIndex(0);
    Press(Qt::Key_Delete);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.CurrentIndex(), -1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(dialogs.Messages().empty());
}

// Neither Return nor a double click plays anything until a row is selected; after that each one
// counts one play, giving 2.
TEST_F(PlayListWindow, EnterAndDoubleClickPlayTheSelection) {
    list.AddEntry("/m/a.mp3");
    Press(Qt::Key_Return);
    list.lv1DblClick();
    EXPECT_EQ(host.plays, 0);
    list.SetCurrentIndex(0);
    Press(Qt::Key_Return);
    list.lv1DblClick();
    EXPECT_EQ(host.plays, 2);
}

// With No queued, N3 leaves the file in place, and the one recorded message carries the expected
// text and caption. With host.playing set and Yes queued, N3 stops playback once, deletes the file
// and removes the row.
TEST_F(PlayListWindow, PhysicalDeleteAsksStopsWhilePlayingAndDeletesTheFile) {
    const std::string file = dir.Write("a.mp3", "x");
    list.AddEntry(file);
    list.SetCurrentIndex(0);
    dialogs.QueueMessageResult(MessageResult::No);
    list.N3->trigger();
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "确实要删除此文件吗？");
    EXPECT_EQ(dialogs.Messages()[0].caption, "确认删除");

    host.playing = true;
    dialogs.QueueMessageResult(MessageResult::Yes);
    list.N3->trigger();
    EXPECT_EQ(host.stops, 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(list.Count(), 0);
}

// A folder entry is removed from the list, but the directory itself remains on disk.
TEST_F(PlayListWindow, PhysicalDeleteNeverRemovesAFolder) {
    std::filesystem::create_directory(dir.path() / "Music");
    list.AddEntry(dir.File("Music"));
    list.SetCurrentIndex(0);
    list.N3->trigger();
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Music"));
    EXPECT_EQ(list.Count(), 0);
}

// N11 and N4 each make exactly one launcher call, recorded in trigger order; only the second
// call's target is checked against the full path.
TEST_F(PlayListWindow, PropertiesAndLocationGoThroughTheLauncher) {
    list.AddEntry("/m/a.mp3");
    list.SetCurrentIndex(0);
    list.N11->trigger();
    list.N4->trigger();
    ASSERT_EQ(launcher.Calls().size(), 2u);
    EXPECT_EQ(launcher.Calls()[0].kind, FakeLauncher::Kind::ShowProperties);
    EXPECT_EQ(launcher.Calls()[1].kind, FakeLauncher::Kind::ShowInFileManager);
    EXPECT_EQ(launcher.Calls()[1].target, "/m/a.mp3");
}

// Ten adds only start the 1000 ms timer, and nothing is written yet. Calling the timeout handler
// directly stops the timer and writes all ten paths, each ending in CRLF, in row order; "0.mp3" to
// "9.mp3" sort in insertion order.
TEST_F(PlayListWindow, ABurstOfChangesIsWrittenOnceWithEveryEntry) {
    EXPECT_FALSE(list.Timer1.isActive());
    for (int i = 0; i < 10; ++i)
        list.AddEntry("/m/" + std::to_string(i) + ".mp3");
    EXPECT_TRUE(list.Timer1.isActive());
    EXPECT_EQ(list.Timer1.interval(), 1000);
    EXPECT_FALSE(std::filesystem::exists(dir.File("plimo.log")));
    list.Timer1Timer();  // the timer fires
    EXPECT_FALSE(list.Timer1.isActive());
    std::string expected;
    for (int i = 0; i < 10; ++i)
        expected += "/m/" + std::to_string(i) + ".mp3\r\n";
    EXPECT_EQ(test::ReadAll(dir.File("plimo.log")), expected);
}

// A save with no entries truncates an existing list to zero bytes rather than leaving the old
// contents.
TEST_F(PlayListWindow, AnEmptyListIsSavedAsZeroBytes) {
    dir.Write("plimo.log", "/m/old.mp3\r\n");
    list.Timer1Timer();
    EXPECT_EQ(std::filesystem::file_size(dir.File("plimo.log")), 0u);
}

// VsHotSpot1Click hides the shown window and reports this to the host through PlaylistHidden.
TEST_F(PlayListWindow, CloseButtonHidesAndTellsTheMainWindow) {
    list.show();
    list.VsHotSpot1Click();
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(host.hidden);
}

}  // namespace
}  // namespace sonari
