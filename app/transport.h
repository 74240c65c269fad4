#pragma once
// The transport: play, pause, stop, previous, next, the 2-second steps, the
// end-of-track rules of the five play modes and the play of a dropped file.
// It owns the playback device wrapper and the player state (the file the
// device holds, the tag texts of the track started, the random source) and
// reaches the playlist and the main window's displays only through the two
// ports below, so it runs with a fake device and no window at all.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/media_player.h"
#include "app/play_rules.h"

namespace sonari {

// The playlist as the transport uses it. Rows are 0-based; -1 is "none".
class TransportList {
  public:
    virtual ~TransportList() = default;
    virtual int Count() const = 0;
    virtual int CurrentIndex() const = 0;
    // -1 or a row outside the list clears the selection.
    virtual void SetCurrentIndex(int index) = 0;
    virtual std::string FullPathAt(int index) const = 0;
    // First row whose full path equals `path` byte for byte, or -1.
    virtual int Find(const std::string& path) const = 0;
    virtual void RemoveAt(int index) = 0;
    // Gives the list the input focus where it can take it.
    virtual void FocusList() = 0;
    virtual void MakeSelectedVisible() = 0;
    virtual bool IsShowing() const = 0;
};

// The main window's displays and switches that the transport drives. Texts
// are UTF-8.
class TransportFace {
  public:
    virtual ~TransportFace() = default;
    virtual PlayMode CurrentPlayMode() const = 0;
    virtual void SetStatusText(const std::string& text) = 0;   // Label1
    virtual void SetElapsedText(const std::string& text) = 0;  // Label2
    // The hot spots play, pause and stop; nothing leaves one as it is.
    virtual void EnableButtons(std::optional<bool> play, std::optional<bool> pause,
                               std::optional<bool> stop) = 0;
    virtual void SwitchMeters(bool on) = 0;
    virtual void RepaintMeters() = 0;
    // Timer1, Timer2 and gd; once on they stay on.
    virtual void StartDisplayTimers() = 0;
    virtual void SetTrackName(const std::string& name) = 0;  // listname
    virtual void SetTrackTitleText(const std::string& text) = 0;
    virtual int SeekBarPosition() const = 0;  // whole seconds
    virtual void SetSeekBarPosition(int seconds) = 0;
    virtual void EnableSeekBar(bool on) = 0;
    // The "在屏幕右下角弹出播放提示" mark, and the balloon it allows.
    virtual bool BalloonsOn() const = 0;
    virtual void ShowBalloon(const std::string& title, const std::string& text) = 0;
    // The lyrics box chk1 ticked, and the lyrics load of a started track.
    virtual bool LyricsOn() const = 0;
    virtual void LoadLyrics(const std::string& path) = 0;
    // The playlist window was found not showing before a step: bring it
    // back by its menu mark (N70Click when the mark says hidden).
    virtual void BringPlaylistBack() = 0;
    // The main window is minimised to an icon or maximised.
    virtual bool IsIconicOrZoomed() const = 0;
    // Trims the working set and lets pending events run; commands may run
    // inside it.
    virtual void LetEventsRun() = 0;
};

class Transport {
  public:
    // `device` outlives the transport; the ports must be set before the
    // first command.
    explicit Transport(MediaDevice& device);
    void SetPorts(TransportList& list, TransportFace& face);

    TMediaPlayer& Player() { return m_player; }
    const TMediaPlayer& Player() const { return m_player; }
    DeviceMode Mode() const { return m_player.Mode(); }
    bool IsPlaying() const { return Mode() == DeviceMode::Playing; }
    const std::string& CurrentFile() const { return m_currentFile; }
    RandomSource& Random() { return m_random; }
    // The ID3v1 texts of the track last started by Play (UTF-8).
    const std::string& TagTitle() const { return m_tagTitle; }
    const std::string& TagArtist() const { return m_tagArtist; }
    const std::string& TagAlbum() const { return m_tagAlbum; }

    void Play();      // btn1Click: the selected entry, or resume
    void Pause();     // btn2Click
    void Stop();      // btn3Click
    void Previous();  // btn4Click
    void Next();      // btn5Click
    void Forward();   // N20Click: 2 s on from the seek bar's second
    void Back();      // N21Click
    // MediaPlayer1Notify: every completion notice of the device.
    void OnNotify();
    // Opens and plays a dropped file at once, without its tag; false when
    // the device refuses it. Other failures are raised.
    bool PlayDropped(const std::string& path);

  private:
    enum class Attempt { Played, Refused, NothingSelected };
    Attempt PlaySelectedOnce();
    void ApplyStoppedDisplays();
    // A balloon when playback reaches no sound output.
    void TellIfSilent();
    void ReadTag();
    using StepRule = std::optional<Step> (*)(int, int, bool, PlayMode, RandomSource&);
    void StepAndPlay(StepRule rule);
    void SeekBy(std::int64_t deltaMs);

    TMediaPlayer m_player;
    TransportList* m_list = nullptr;
    TransportFace* m_face = nullptr;
    std::string m_currentFile;
    std::string m_tagTitle, m_tagArtist, m_tagAlbum;
    RandomSource m_random;
    // Play runs pending events; a play asked for meanwhile runs after it.
    bool m_playing = false;
    bool m_playAgain = false;
    bool m_toldSilent = false;
};

}  // namespace sonari
