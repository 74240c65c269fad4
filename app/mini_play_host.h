#pragma once
// What the mini player asks of the main window. Implemented in
// app/window_hosts.cpp.

class QMenu;

namespace sonari {

class MiniPlayHost {
  public:
    virtual ~MiniPlayHost() = default;
    virtual bool IsPlaying() const = 0;
    virtual void btn1Click() = 0;
    virtual void btn2Click() = 0;
    virtual void btn4Click() = 0;
    virtual void btn5Click() = 0;
    // Minimise: the mini player goes with the other windows.
    virtual void VsHotSpot1Click() = 0;
    virtual QMenu* MainMenu() = 0;
    // The main and playlist windows centred again and shown, main first.
    virtual void BackFromMiniMode() = 0;
    // The program's end: the tray icon and the main meter released, then
    // the main window's closing steps.
    virtual void ExitFromMiniMode() = 0;
};

}  // namespace sonari
