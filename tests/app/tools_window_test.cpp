// The main menu's utility items, web links, about box and mini mode on the
// real windows; the launcher only records.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;
using Kind = FakeLauncher::Kind;
using Call = FakeLauncher::Call;

TEST(UtilityMenuItems, ReachOnlyTheRecordingLauncherWithTheirCommands) {
    WindowHarness h;
    TMainPlay& m = h.main();
    m.N51->trigger();
    m.N52->trigger();
    m.SinaBlog1->trigger();
    m.Qzone1->trigger();
    EXPECT_EQ(h.launcher->Calls(),
              (std::vector<Call>{{Kind::StartProgram, "systemctl", {"poweroff"}},
                                 {Kind::StartProgram, "systemctl", {"reboot"}},
                                 {Kind::OpenUrl, "https://sonari.example.org/cm/list", {}},
                                 {Kind::OpenUrl, "https://sonari.example.org/blog/", {}}}));
    EXPECT_EQ(m.SinaBlog1->text(), "我的网站 | Sonari 音乐小站");
    EXPECT_EQ(m.Qzone1->text(), "我的博客 | Sonari 开发手记");
}

TEST(UtilityMenuItems, ToolsNotInstalledAreGreyedWhenTheMenuOpens) {
    WindowHarness h;
    TMainPlay& m = h.main();
    h.launcher->SetMissing({"dconf-editor"});
    emit m.N46->menu()->aboutToShow();
    EXPECT_FALSE(m.N49->isEnabled());
    EXPECT_TRUE(m.N47->isEnabled() && m.Ping1->isEnabled() && m.N48->isEnabled());
    h.launcher->SetMissing({});
    emit m.N46->menu()->aboutToShow();
    EXPECT_TRUE(m.N49->isEnabled());
}

}  // namespace
}  // namespace sonari
