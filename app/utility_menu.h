#pragma once
// The utility submenu "计算机指令" and the two web links of the main menu.
// Every item starts its tool through the Launcher, as an argument list; none
// waits for the tool or touches the player. An item whose tool is not
// installed is greyed out rather than offered and silently doing nothing.

#include <optional>
#include <string>
#include <vector>

namespace sonari {

class Launcher;

enum class UtilityItem { TextEditor, IpListing, Terminal, SettingsEditor, PowerOff, Reboot };

struct UtilityCommand {
    std::string program;
    std::vector<std::string> args;
    bool operator==(const UtilityCommand&) const = default;
};

// The web links: captions and addresses of the project's pages.
inline constexpr const char* kWebSiteCaption = "我的网站 | Sonari 音乐小站";
inline constexpr const char* kWebSiteUrl = "https://sonari.example.org/cm/list";
inline constexpr const char* kBlogCaption = "我的博客 | Sonari 开发手记";
inline constexpr const char* kBlogUrl = "https://sonari.example.org/blog/";

// The file the network listing is appended to, in the home folder.
inline constexpr const char* kIpFileName = "Ip.txt";

class UtilityMenu {
  public:
    UtilityMenu(Launcher& launcher, std::string homeFolder);

    // The command `item` starts: the first of its candidates that is
    // installed; nothing when none is.
    std::optional<UtilityCommand> CommandFor(UtilityItem item) const;
    bool Available(UtilityItem item) const { return CommandFor(item).has_value(); }

    // Starts the tool of `item`. The network listing is run to its end and
    // appended to "Ip.txt", which is then opened even when the listing
    // failed (the file is created if need be, so the editor finds it).
    void Run(UtilityItem item);

    void OpenWebSite();
    void OpenBlog();

    std::string IpFilePath() const;

  private:
    Launcher& m_launcher;
    std::string m_homeFolder;
};

}  // namespace sonari
