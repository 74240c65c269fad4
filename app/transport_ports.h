/*
 * Declares the two adapters that bind Transport to the real windows. PlaylistPort implements
 * TransportList over a TPlayList, and MainFacePort implements TransportFace over a TMainPlay. Each
 * stores a reference given at construction and forwards every call, so the wrapped window must
 * live as long as the port and the Transport that uses it.
 */
#pragma once
// The transport's two ports on the real windows: the playlist window's list,
// and the main window's displays and switches.

#include "app/transport.h"

namespace sonari {

// Forward declarations are enough here because the ports hold only references; the source file
// includes the full headers.
class TMainPlay;
class TPlayList;

class PlaylistPort : public TransportList {
  public:
    explicit PlaylistPort(TPlayList& list) : m_list(list) {}
    int Count() const override;
    int CurrentIndex() const override;
    void SetCurrentIndex(int index) override;
    std::string FullPathAt(int index) const override;
    int Find(const std::string& path) const override;
    void RemoveAt(int index) override;
    void FocusList() override;
    void MakeSelectedVisible() override;
    bool IsShowing() const override;

  private:
    // Not owned, and as a reference it cannot be pointed at another list later.
    TPlayList& m_list;
};

class MainFacePort : public TransportFace {
  public:
    explicit MainFacePort(TMainPlay& main) : m_main(main) {}
    PlayMode CurrentPlayMode() const override;
    void SetStatusText(const std::string& text) override;
    void SetElapsedText(const std::string& text) override;
    void EnableButtons(std::optional<bool> play, std::optional<bool> pause,
                       std::optional<bool> stop) override;
    void SwitchMeters(bool on) override;
    void RepaintMeters() override;
    void StartDisplayTimers() override;
    void SetTrackName(const std::string& name) override;
    void SetTrackTitleText(const std::string& text) override;
    int SeekBarPosition() const override;
    void SetSeekBarPosition(int seconds) override;
    void EnableSeekBar(bool on) override;
    bool BalloonsOn() const override;
    void ShowBalloon(const std::string& title, const std::string& text) override;
    bool LyricsOn() const override;
    void LoadLyrics(const std::string& path) override;
    void BringPlaylistBack() override;
    bool IsIconicOrZoomed() const override;
    void LetEventsRun() override;

  private:
    TMainPlay& m_main;
};

}  // namespace sonari
