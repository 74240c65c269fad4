#pragma once
// The playback device: one audio file open at a time, positions in
// milliseconds, and completion notices delivered on the UI thread.
//
// Notice rules (each open, play, pause, resume, stop or seek may ask for one):
// - a notifying command that completes reports Successful; for play and
//   resume that is when the track has played to its end (the device is then
//   stopped with Position() == Length());
// - a pending notice is reported Superseded when another notifying command
//   is sent before it completed;
// - a pending play notice is reported Aborted when stop, pause, seek or close
//   interrupts it without asking for a notice of its own (open closes the
//   file before it, so it counts as such an interruption);
// - a command that fails reports Failed when it asked for a notice; it
//   changes nothing, so a pending play notice stays pending.
// Notices are queued: they never run inside the command that caused them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sonari {

// Values of the device's mode, as the player reads them.
enum class DeviceMode : int {
    NotReady = 0,
    Stopped = 1,
    Playing = 2,
    Recording = 3,
    Seeking = 4,
    Paused = 5,
    Open = 6,
};

enum class NotifyResult { Successful, Superseded, Aborted, Failed };

// Outcome of a device command: empty error means success.
struct DeviceStatus {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

class MediaDevice {
  public:
    using NotifyHandler = std::function<void(NotifyResult)>;

    virtual ~MediaDevice() = default;

    // Closes any open file, then opens and probes `path` synchronously; the
    // device is then Stopped at 0. A file that cannot be played (missing,
    // a folder, empty, not audio, unsupported) fails here with a sentence
    // for the user.
    virtual DeviceStatus Open(const std::string& path, bool notify) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Commands. `notify` asks for a completion notice through the handler.
    virtual DeviceStatus Play(bool notify) = 0;  // from the current position
    virtual DeviceStatus Pause(bool notify) = 0;
    // Refused unless paused (or already playing).
    virtual DeviceStatus Resume(bool notify) = 0;
    virtual DeviceStatus Stop(bool notify) = 0;  // stays open, keeps the position
    // Leaves the device stopped at `ms`. A target outside 0..Length() is
    // refused; the position and the mode stay.
    virtual DeviceStatus Seek(std::int64_t ms, bool notify) = 0;

    // Queries; 0 / NotReady when nothing is open.
    virtual std::int64_t LengthMs() const = 0;
    virtual std::int64_t PositionMs() const = 0;
    virtual DeviceMode Mode() const = 0;

    // Output gain per channel: left in the low 16 bits, right in the high
    // 16 bits, 0xFFFF full. Starts at full.
    virtual void SetVolume(std::uint32_t packed) = 0;
    virtual std::uint32_t Volume() const = 0;

    // The handler runs on the UI thread.
    virtual void SetNotifyHandler(NotifyHandler handler) = 0;

    // Text of the last refused command (kept even when it was not raised).
    virtual std::string LastError() const = 0;

    // False while playback reaches no sound output (no sound server or
    // card: it goes on silently, on a clock of its own, so positions and
    // notices still work); the next play or resume tries the output again.
    // True before the first play.
    virtual bool HasSoundOutput() const = 0;
};

// The real device (FFmpeg decode, SDL2 output). Needs a running Qt event
// loop on the calling thread for notices.
std::unique_ptr<MediaDevice> CreateMediaDevice();

}  // namespace sonari
