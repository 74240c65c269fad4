#pragma once
// The main window's lyrics commands: the three-state lyrics box chk1 and
// the items "桌面歌词", "歌词秀", "加载歌词", "搜索歌词" and "编辑歌词". They
// decide which of the two lyrics views is on screen (the lyrics window or
// the desktop strip); both are fed by the lyrics window's model and timer.

#include <QString>
#include <string>

namespace sonari {

struct AppWindows;
struct Services;
class TMainPlay;

class LyricsCommands {
  public:
    LyricsCommands(TMainPlay& main, AppWindows& windows, Services& services);

    // Runs on every change of chk1's state, by a click or by a command.
    void chk1Click();
    void N44Click();  // "歌词秀"
    void N79Click();  // "桌面歌词"
    void N83Click();  // "加载歌词"
    void N84Click();  // "编辑歌词"
    // The lyrics of a track that starts playing; a file that cannot be read
    // is reported, never a reason to stop the track.
    void LoadLyrics(const std::string& songPath);
    void ReportError(const QString& text);

  private:
    bool LyricsTicked() const;

    TMainPlay& m_main;
    AppWindows& m_windows;
    Services& m_services;
};

}  // namespace sonari
