#pragma once
// What the desktop's media controls (MPRIS) ask of the player. The app's side
// forwards every command to the main window's own handlers, so the rules of
// the play modes, the seek bar and the volume slider hold for remote control
// exactly as for clicks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sonari {

class MprisHost {
  public:
    enum class Status { Stopped, Playing, Paused };
    enum class Loop { None, Track, Playlist };
    struct Track {
        std::string path;                  // the file's own bytes
        std::string title, artist, album;  // UTF-8; title never empty
        std::int64_t lengthMs = 0;
    };

    virtual ~MprisHost() = default;

    virtual Status PlaybackStatus() const = 0;
    // The track the device holds, if any.
    virtual std::optional<Track> CurrentTrack() const = 0;
    virtual std::int64_t PositionMs() const = 0;
    // Moves the seek bar as a user would.
    virtual void SeekTo(std::int64_t ms) = 0;
    // The volume slider, 0..1.
    virtual double Volume() const = 0;
    virtual void SetVolume(double volume) = 0;
    virtual Loop LoopStatus() const = 0;
    virtual bool Shuffle() const = 0;
    virtual void SetLoopStatus(Loop loop) = 0;
    virtual void SetShuffle(bool on) = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    virtual void Raise() = 0;
    virtual void Quit() = 0;
    // Files handed to the player (command line, a second start, OpenUri):
    // added by the add-files rules, the first one played.
    virtual void OpenFiles(const std::vector<std::string>& paths) = 0;
};

}  // namespace sonari
