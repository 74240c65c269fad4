#pragma once
// TMediaPlayer: the main window's playback device MediaPlayer1, a thin
// wrapper that adds the player's conventions to a MediaDevice: the file
// name set before Open, the one-shot PendingNotify choice, the rewind
// before Play at the end of a track, Resume falling back to Play, and
// failures raised as MediaPlayerError with the device's text.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/media_device.h"

namespace sonari {

class MediaPlayerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TMediaPlayer {
  public:
    // The choice for the next command about a completion notice.
    enum class NotifyChoice { None, On, Off };

    // `device` outlives the player.
    explicit TMediaPlayer(MediaDevice& device);
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    // The file Open opens (the player's CurrentFile).
    const std::string& FileName() const { return m_fileName; }
    void SetFileName(std::string path) { m_fileName = std::move(path); }

    // Closes what was open and opens FileName(); notices only when
    // PendingNotify is on. Raises the device's error text.
    void Open();
    void Close();
    // Play and Resume notify unless PendingNotify is off; Pause, Stop and
    // Seek only when it is on. Each takes the choice up and clears it.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    // A target outside the track is refused by the device without an
    // error raised here; the position stays.
    void Seek(std::int64_t ms);

    std::int64_t Length() const;    // raises "No MCI device open"
    std::int64_t Position() const;  // 0 when nothing is open
    DeviceMode Mode() const;        // NotReady when nothing is open
    bool HasSoundOutput() const { return m_device.HasSoundOutput(); }

    void SetNotify(bool on) { m_pendingNotify = on ? NotifyChoice::On : NotifyChoice::Off; }
    NotifyChoice PendingNotify() const { return m_pendingNotify; }

    // Runs on the UI thread for every notice, whatever its kind.
    std::function<void(NotifyResult)> OnNotify;

  private:
    void CheckOpen() const;
    // Takes up PendingNotify: notify when it is on, or also when it is
    // none and `byDefault`.
    bool TakeNotify(bool byDefault);
    void PlayWith(bool notify);
    static void Raise(const DeviceStatus& status);

    MediaDevice& m_device;
    std::string m_fileName;
    NotifyChoice m_pendingNotify = NotifyChoice::None;
};

}  // namespace sonari
