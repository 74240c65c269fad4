// The utility items and web links start exactly their commands through a
// recording launcher; nothing real is ever started.
#include "app/utility_menu.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_launcher.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

using Kind = FakeLauncher::Kind;
using Call = FakeLauncher::Call;

// The home given to the menu is a fresh temporary folder, where the IP listing file is written.
struct UtilityMenuTest : ::testing::Test {
    test::TempDir home;
    FakeLauncher launcher;
    UtilityMenu menu{launcher, home.path().string()};
};

TEST_F(UtilityMenuTest, EachItemStartsExactlyItsCommand) {
    const std::pair<UtilityItem, Call> cases[] = {
        {UtilityItem::TextEditor, {Kind::StartProgram, "gnome-text-editor", {}}},
        {UtilityItem::Terminal, {Kind::StartProgram, "x-terminal-emulator", {}}},
        {UtilityItem::SettingsEditor, {Kind::StartProgram, "dconf-editor", {}}},
        {UtilityItem::PowerOff, {Kind::StartProgram, "systemctl", {"poweroff"}}},
        {UtilityItem::Reboot, {Kind::StartProgram, "systemctl", {"reboot"}}},
    };
    // Calls are cleared for each item, so exactly one recorded call means the item started its own
    // command and nothing more.
    for (const auto& [item, call] : cases) {
        launcher.ClearCalls();
        menu.Run(item);
        ASSERT_EQ(launcher.Calls().size(), 1u) << call.target;
        EXPECT_EQ(launcher.Calls()[0], call);
    }
}

TEST_F(UtilityMenuTest, MissingToolsFallBackOrGreyTheItemAndStartNothing) {
    // Every candidate for each tool is marked missing except one text editor, which then becomes
    // the text editor's command; the other items become unavailable.
    launcher.SetMissing({"gnome-text-editor", "gedit", "x-terminal-emulator", "gnome-terminal",
                         "konsole", "xfce4-terminal", "mate-terminal", "lxterminal", "xterm",
                         "dconf-editor", "systemctl"});
    EXPECT_EQ(menu.CommandFor(UtilityItem::TextEditor), (UtilityCommand{"kate", {}}));
    for (UtilityItem item : {UtilityItem::Terminal, UtilityItem::SettingsEditor,
                             UtilityItem::PowerOff, UtilityItem::Reboot}) {
        EXPECT_FALSE(menu.Available(item));
        // Running an unavailable item must start nothing, which the empty call list below checks.
        menu.Run(item);
    }
    EXPECT_TRUE(launcher.Calls().empty());
    // The listing's file opens even without `ip`.
    launcher.SetMissing({"ip"});
    EXPECT_TRUE(menu.Available(UtilityItem::IpListing));
}

// Existing content is kept and each listing's output is appended after it; each run first lists
// the addresses, then opens the file, in that order.
TEST_F(UtilityMenuTest, ListingsAccumulateInIpTxtWhichOpensAfterEach) {
    const std::string path = home.File("Ip.txt");
    home.Write("Ip.txt", "kept\n");
    launcher.SetOutput("1: lo: <LOOPBACK>\n");
    menu.Run(UtilityItem::IpListing);
    menu.Run(UtilityItem::IpListing);
    EXPECT_EQ(test::ReadAll(path), "kept\n1: lo: <LOOPBACK>\n1: lo: <LOOPBACK>\n");
    const Call listing{Kind::RunForOutput, "ip", {"address"}};
    const Call open{Kind::OpenFile, path, {}};
    EXPECT_EQ(launcher.Calls(), (std::vector<Call>{listing, open, listing, open}));
}

TEST_F(UtilityMenuTest, AFailedListingStillOpensTheFileCreatedEmpty) {
    // nullopt stands for a listing that failed to run: the file is still created, left empty, and
    // opened as the second call.
    launcher.SetOutput(std::nullopt);
    menu.Run(UtilityItem::IpListing);
    const std::string path = home.File("Ip.txt");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(test::ReadAll(path), "");
    ASSERT_EQ(launcher.Calls().size(), 2u);
    EXPECT_EQ(launcher.Calls()[1], (Call{Kind::OpenFile, path, {}}));
}

// Each link opens its address once, in call order.
TEST_F(UtilityMenuTest, LinksOpenTheSiteListPageAndTheBlogRoot) {
    menu.OpenWebSite();
    menu.OpenBlog();
    EXPECT_EQ(launcher.Calls(),
              (std::vector<Call>{{Kind::OpenUrl, "https://sonari.example.org/cm/list", {}},
                                 {Kind::OpenUrl, "https://sonari.example.org/blog/", {}}}));
}

}  // namespace
}  // namespace sonari
