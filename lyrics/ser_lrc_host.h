#pragma once
// What the lyrics search window asks of the main window; implemented by
// forwarding in app/window_hosts.cpp.

#include <QRect>
#include <QString>
#include <string>

namespace sonari {

class SerLrcHost {
  public:
    virtual ~SerLrcHost() = default;
    // The first status panel: the current track's title text.
    virtual QString TrackTitleText() const = 0;
    virtual bool IsPlaying() const = 0;
    // The file the player holds now (empty before the first track).
    virtual std::string CurrentFile() const = 0;
    // The main window's frame, to place the search window beside it.
    virtual QRect MainWindowGeometry() const = 0;
    // A tray balloon with an empty title.
    virtual void ShowBalloon(const QString& text) = 0;
    // The main window's lyrics check box chk1 (grey counts as not ticked).
    virtual bool LyricsBoxTicked() const = 0;
    // Clears the lyrics window's rows and loads the lyrics of `songPath`.
    virtual void ReloadLyrics(const std::string& songPath) = 0;
    // Clears the lyrics window's rows and ticks chk1, whose action shows the
    // lyrics window and loads the lyrics when a track plays.
    virtual void TickLyricsBox() = 0;
};

}  // namespace sonari
