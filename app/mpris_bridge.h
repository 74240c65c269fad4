#pragma once
// The player as the desktop's media controls see it: every command goes
// through the main window's own handlers (btn1Click ... btn5Click, the seek
// bar, the volume slider, the play-mode items), so remote control follows
// the same rules as clicks.

#include "desktop/mpris_host.h"

namespace sonari {

struct AppWindows;

class MprisBridge : public MprisHost {
  public:
    explicit MprisBridge(AppWindows& windows) : m_windows(windows) {}

    Status PlaybackStatus() const override;
    std::optional<Track> CurrentTrack() const override;
    std::int64_t PositionMs() const override;
    void SeekTo(std::int64_t ms) override;
    double Volume() const override;
    void SetVolume(double volume) override;
    Loop LoopStatus() const override;
    bool Shuffle() const override;
    void SetLoopStatus(Loop loop) override;
    void SetShuffle(bool on) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Next() override;
    void Previous() override;
    void Raise() override;
    void Quit() override;
    void OpenFiles(const std::vector<std::string>& paths) override;

  private:
    AppWindows& m_windows;
};

}  // namespace sonari
