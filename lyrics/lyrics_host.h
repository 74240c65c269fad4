#pragma once
// What the lyrics windows (the lyrics window, the desktop strip, the search
// window and the editor) ask of the main window. The main window's side is
// implemented in app/window_hosts.cpp; the lyrics windows do not depend on
// the app's windows.

#include <QRect>
#include <QString>
#include <string>

#include "platform/screen.h"

namespace sonari {

class Dialogs;
class TLrcShow;
class Tminilrc;
class TSerLrc;

class LyricsHost {
  public:
    virtual ~LyricsHost() = default;
    // The hidden status texts the lyrics follow.
    virtual QString PositionText() const = 0;
    virtual QString TrackTitleText() const = 0;
    // The file the playback device holds (empty before the first track).
    virtual std::string CurrentFile() const = 0;
    virtual bool IsPlaying() const = 0;
    // The main window's frame, to place a lyrics window beside it.
    virtual QRect MainWindowGeometry() const = 0;
    virtual ScreenRect ScreenGeometry() const = 0;
    virtual Dialogs& UiDialogs() = 0;

    // The lyrics windows by name.
    virtual TLrcShow& LrcShow() = 0;
    virtual Tminilrc& minilrc() = 0;
    virtual TSerLrc& SerLrc() = 0;

    // The main window's lyrics commands, also on the lyrics windows' menus.
    virtual void N79Click() = 0;  // "桌面歌词"
    virtual void N83Click() = 0;  // "加载歌词"
    virtual void N82Click() = 0;  // "搜索歌词"
    virtual void N84Click() = 0;  // "编辑歌词"
    // Ticks the main window's lyrics box chk1 (its action runs on a change).
    virtual void SetLyricsBoxTicked() = 0;
    // Clears the check mark of "桌面歌词".
    virtual void UncheckDesktopLyrics() = 0;
    // An error of a lyrics file, shown as the application shows errors.
    virtual void ReportError(const QString& text) = 0;
};

}  // namespace sonari
