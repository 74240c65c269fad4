/*
 * Picks the command for each utility item and starts it through the Launcher. CommandFor asks the
 * Launcher which programs are installed, either taking the first one found from an ordered
 * candidate list or checking a single fixed program. Available and Run both go through CommandFor,
 * so a greyed item and a started item are decided the same way. Run hands most commands to
 * StartProgram, but the network listing is run to its end, appended to the home folder's listing
 * file, and that file is then opened. The two web links pass fixed addresses to OpenUrl.
 */
#include "app/utility_menu.h"

#include <QFile>

#include "platform/launcher.h"

namespace sonari {

namespace {

// Desktop text editors and terminals, most common first; Debian's
// alternatives name the chosen terminal.
const std::vector<std::string> kTextEditors = {
    "gnome-text-editor", "gedit",  "kate", "kwrite", "mousepad", "xed", "pluma",
    "featherpad",        "leafpad"};
const std::vector<std::string> kTerminals = {
    "x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal",
    "mate-terminal",       "lxterminal",     "xterm"};

}  // namespace

UtilityMenu::UtilityMenu(Launcher& launcher, std::string homeFolder)
    : m_launcher(launcher), m_homeFolder(std::move(homeFolder)) {}

// Adds a slash only when the folder does not already end in one, so "/home/a" and "/home/a/" both
// give "/home/a/Ip.txt"; an empty folder gives "/Ip.txt".
std::string UtilityMenu::IpFilePath() const {
    std::string path = m_homeFolder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + kIpFileName;
}

std::optional<UtilityCommand> UtilityMenu::CommandFor(UtilityItem item) const {
    // Tries the candidates in list order and returns the first installed one with no arguments, or
    // nothing when none is found.
    auto first =
        [this](const std::vector<std::string>& candidates) -> std::optional<UtilityCommand> {
        for (const std::string& program : candidates) {
            if (m_launcher.HasProgram(program))
                return UtilityCommand{program, {}};
        }
        return std::nullopt;
    };
    // Checks a single fixed program and keeps its arguments, for example systemctl with poweroff.
    auto one = [this](const char* program,
                      std::vector<std::string> args) -> std::optional<UtilityCommand> {
        if (!m_launcher.HasProgram(program))
            return std::nullopt;
        return UtilityCommand{program, std::move(args)};
    };
    switch (item) {
        case UtilityItem::TextEditor:
            return first(kTextEditors);
        case UtilityItem::IpListing:
            // Offered even without `ip`: the file still opens.
            return UtilityCommand{"ip", {"address"}};
        case UtilityItem::Terminal:
            return first(kTerminals);
        case UtilityItem::SettingsEditor:
            return one("dconf-editor", {});
        case UtilityItem::PowerOff:
            return one("systemctl", {"poweroff"});
        case UtilityItem::Reboot:
            return one("systemctl", {"reboot"});
    }
    // Reached only for a value outside the listed items.
    return std::nullopt;
}

void UtilityMenu::Run(UtilityItem item) {
    const std::optional<UtilityCommand> command = CommandFor(item);
    // Every item except the listing is started through StartProgram; when its tool is missing,
    // nothing happens.
    if (item != UtilityItem::IpListing) {
        if (command)
            m_launcher.StartProgram(command->program, command->args);
        return;
    }
    // Run to its end before the file opens, so the editor shows the whole
    // listing; the file is appended to, never rewritten.
    const std::optional<std::string> listing =
        m_launcher.RunForOutput(command->program, command->args);
    const std::string path = IpFilePath();
    QFile file(QFile::decodeName(path.c_str()));
    // Append mode creates the file when it is absent. Bytes are written only if the open worked
    // and the listing produced output, so a failed listing still leaves a file for the editor.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append) && listing) {
        file.write(listing->data(), static_cast<qint64>(listing->size()));
    }
    file.close();
    // Opened whether or not anything was written.
    m_launcher.OpenFile(path);
}

void UtilityMenu::OpenWebSite() {
    m_launcher.OpenUrl(kWebSiteUrl);
}

void UtilityMenu::OpenBlog() {
    m_launcher.OpenUrl(kBlogUrl);
}

}  // namespace sonari
