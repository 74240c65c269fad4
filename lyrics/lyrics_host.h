#pragma once
// What the lyrics windows (the lyrics window, the desktop strip, the search
// window and the editor) ask of the main window. The main window's side is
// implemented in app/window_hosts.cpp; the lyrics windows do not depend on
// the app's windows.

#include <QRect>
#include <QString>
#include <string>

namespace sonari {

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
};

}  // namespace sonari
