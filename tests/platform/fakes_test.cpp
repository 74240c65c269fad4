// The fakes other tests rely on: scripted answers and what they record.
#include "platform/fake/fake_cd_door.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_tray_icon.h"

#include <gtest/gtest.h>

namespace sonari {
namespace {

// The queue answers first; once it is empty a YesNo box gets the unscripted answer, Yes until
// SetUnscriptedYesNo changes it, and an error box with default buttons gets Ok.
TEST(FakeDialogs, AnswersFromItsQueuesThenByDefault) {
    FakeDialogs d;
    d.QueueMessageResult(MessageResult::No);
    EXPECT_EQ(d.ShowMessage(nullptr, "a", "b", MessageIcon::Information, MessageButtons::YesNo),
              MessageResult::No);
    EXPECT_EQ(d.ShowMessage(nullptr, "c", "d", MessageIcon::Information, MessageButtons::YesNo),
              MessageResult::Yes);
    d.SetUnscriptedYesNo(MessageResult::No);
    EXPECT_EQ(d.ShowMessage(nullptr, "e", "f", MessageIcon::Error, MessageButtons::YesNo, true),
              MessageResult::No);
    EXPECT_EQ(d.ShowMessage(nullptr, "g", "h", MessageIcon::Error), MessageResult::Ok);
    // Every call is recorded in order, scripted or not, so index 2 is the third call, asked as
    // topmost, and index 3 has the default false.
    ASSERT_EQ(d.Messages().size(), 4u);
    EXPECT_EQ(d.Messages()[2].text, "e");
    EXPECT_EQ(d.Messages()[2].caption, "f");
    EXPECT_EQ(d.Messages()[2].icon, MessageIcon::Error);
    EXPECT_TRUE(d.Messages()[2].topmost);
    EXPECT_FALSE(d.Messages()[3].topmost);

    d.QueueOpenFiles({"/m/a.mp3", "/m/b.mp3"});
    OpenFileOptions o;
    o.multiple = true;
    o.filters = {{"MP3文件(*.mp3)", {"*.MP3"}}};
    EXPECT_EQ(d.OpenFiles(nullptr, o), (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3"}));
    // An empty queue gives an empty list, just as a cancelled dialog does, yet the call is still
    // recorded, hence two calls.
    EXPECT_TRUE(d.OpenFiles(nullptr, o).empty());  // nothing queued: cancelled
    ASSERT_EQ(d.OpenFilesCalls().size(), 2u);
    EXPECT_EQ(d.OpenFilesCalls()[0].options.filters[0].patterns[0], "*.MP3");

    d.QueueFolder("/m");
    EXPECT_EQ(d.ChooseFolder(nullptr, "请选择目录"), "/m");
    // With no folder queued the fake returns nullopt; ChooseColor, never scripted here, does the
    // same.
    EXPECT_EQ(d.ChooseFolder(nullptr, "请选择目录"), std::nullopt);
    EXPECT_EQ(d.FolderCalls()[0].title, "请选择目录");
    EXPECT_EQ(d.ChooseColor(nullptr, Qt::red), std::nullopt);
}

TEST(FakeTrayIcon, RecordsAndClicksOnlyWhileShown) {
    FakeTrayIcon t;
    int left = 0, dbl = 0;
    QPoint at;
    t.SetHandlers({[&] { ++left; }, [&] { ++dbl; }, [&](QPoint p) { at = p; }});
    // A click before Show is dropped: the handler does not run.
    t.FireDoubleClick();
    EXPECT_EQ(dbl, 0);
    EXPECT_TRUE(t.Show());
    t.FireLeftClick();
    t.FireDoubleClick();
    t.FireRightClick({7, 9});
    EXPECT_EQ(left, 1);
    EXPECT_EQ(dbl, 1);
    EXPECT_EQ(at, QPoint(7, 9));
    t.SetTip("a");
    t.SetTip("b");
    EXPECT_EQ(t.Tips(), (std::vector<QString>{"a", "b"}));
    t.ShowBalloon("", "x", 10000);
    EXPECT_EQ(t.Balloons().back(), (FakeTrayIcon::Balloon{"", "x", 10000}));
    // Losing the tray hides the icon, and getting it back shows it again without another Show.
    t.SetTrayAvailable(false);
    EXPECT_FALSE(t.IsVisible());
    t.SetTrayAvailable(true);
    EXPECT_TRUE(t.IsVisible());
}

TEST(FakeLauncher, RecordsAndStartsNothing) {
    FakeLauncher l;
    // Returns true by default and starts nothing; after SetResult(false) later calls fail, and
    // each call is logged with its kind, program and arguments.
    EXPECT_TRUE(l.StartProgram("systemctl", {"poweroff"}));
    l.SetResult(false);
    EXPECT_FALSE(l.ShowProperties("/m/a.mp3"));
    ASSERT_EQ(l.Calls().size(), 2u);
    EXPECT_EQ(l.Calls()[0],
              (FakeLauncher::Call{FakeLauncher::Kind::StartProgram, "systemctl", {"poweroff"}}));
    EXPECT_EQ(l.Calls()[1].kind, FakeLauncher::Kind::ShowProperties);

    FakeCdDoor door;
    door.Open();
    // The door fake counts calls without pairing them, so two opens in a row count twice.
    door.Open();
    door.Close();
    EXPECT_EQ(door.OpenCount(), 2);
    EXPECT_EQ(door.CloseCount(), 1);
}

}  // namespace
}  // namespace sonari
