#pragma once
// A playback device for window tests: no decoding, no sound, no threads.
// It follows the real device's modes, refusals and notice rules (both use
// NotifyTracker), and notices are queued the same way: a test runs the
// event loop (QCoreApplication::processEvents) to receive them.
//
// The test drives time: SetPosition() moves the position, FinishTrack()
// plays the track to its end. Every call is logged for assertions.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/media/notify_tracker.h"
#include "platform/media_device.h"

namespace sonari {

class FakeMediaDevice final : public MediaDevice {
  public:
    static constexpr std::int64_t kDefaultLengthMs = 180000;

    // --- test controls -------------------------------------------------
    // Open(path) fails with `message` from now on.
    void FailOpen(const std::string& path, std::string message);
    // Length of `path` when opened (default kDefaultLengthMs).
    void SetLength(const std::string& path, std::int64_t ms);
    // From now on only files given a length open; any other path fails as
    // an unplayable file would.
    void OpenOnlyKnownFiles(bool on) { m_onlyKnown = on; }
    // Open calls so far, refused ones included.
    int OpenCount() const { return m_openCount; }
    // Moves the position of the open file (clamped to 0..length).
    void SetPosition(std::int64_t ms);
    // The playing track reaches its end: position = length, stopped, and a
    // pending play notice reports Successful. Nothing when not playing.
    void FinishTrack();
    // What HasSoundOutput answers (true at first).
    void SetSoundOutput(bool on) { m_soundOutput = on; }
    // One line per call, e.g. "Open /a.mp3 notify", "Play", "Seek 2000",
    // "Close", "SetVolume 0xff00ff00" ("notify" when a notice was asked).
    const std::vector<std::string>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }
    const std::string& OpenPath() const { return m_path; }

    // --- MediaDevice ---------------------------------------------------
    DeviceStatus Open(const std::string& path, bool notify) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    DeviceStatus Play(bool notify) override;
    DeviceStatus Pause(bool notify) override;
    DeviceStatus Resume(bool notify) override;
    DeviceStatus Stop(bool notify) override;
    DeviceStatus Seek(std::int64_t ms, bool notify) override;
    std::int64_t LengthMs() const override { return m_open ? m_lengthMs : 0; }
    std::int64_t PositionMs() const override { return m_open ? m_positionMs : 0; }
    DeviceMode Mode() const override { return m_mode; }
    void SetVolume(std::uint32_t packed) override;
    std::uint32_t Volume() const override { return m_volume; }
    void SetNotifyHandler(NotifyHandler handler) override;
    std::string LastError() const override { return m_lastError; }
    bool HasSoundOutput() const override { return m_soundOutput; }

  private:
    void Record(const std::string& what, bool notify);
    DeviceStatus Refuse(NotifyTracker::Command command, bool notify, std::string error);

    NotifyTracker m_notices;
    std::map<std::string, std::string> m_failures;
    std::map<std::string, std::int64_t> m_lengths;
    std::vector<std::string> m_log;
    std::string m_path;
    std::string m_lastError;
    bool m_open = false;
    DeviceMode m_mode = DeviceMode::NotReady;
    std::int64_t m_lengthMs = 0;
    std::int64_t m_positionMs = 0;
    std::uint32_t m_volume = 0xFFFFFFFFu;
    bool m_onlyKnown = false;
    bool m_soundOutput = true;
    int m_openCount = 0;
};

}  // namespace sonari
