#pragma once
// What the playlist window asks of the main window. The main window
// implements it; the playlist does not depend on the app's windows.

class QMenu;

namespace sonari {

class PlaylistHost {
  public:
    virtual ~PlaylistHost() = default;
    virtual void btn1Click() = 0;  // play the selected entry
    virtual void btn3Click() = 0;  // stop
    virtual bool IsPlaying() const = 0;
    virtual void N81Click() = 0;  // add files
    virtual void N9Click() = 0;   // add a folder
    // The playlist's close button hid the window: check "播放列表（隐）".
    virtual void PlaylistHidden() = 0;
    virtual void ShowTagEditor() = 0;
    virtual QMenu* MainMenu() = 0;  // mainpop
};

}  // namespace sonari
