/*
 * Simulates a media device by keeping scripted paths with their lengths and one open track with
 * its position and mode. Open closes whatever is open before it looks up the new path; the other
 * commands move the mode, and FinishTrack plays the end of a track. A play started with notify set
 * owes a completion notice, which a later command supersedes or aborts, or which FinishTrack
 * delivers as successful. Each notice is posted through a zero-delay timer, so the handler sees it
 * only when the test pumps events.
 */
#pragma once
// A media device for the window tests: files named in the script open with
// their length, others are refused; the test ends a track with FinishTrack.
// Notices are queued like the real device's, so tests pump events.

#include <QTimer>
#include <map>
#include <string>

#include "platform/media_device.h"

namespace sonari::test {

class ScriptedDevice final : public MediaDevice {
  public:
    void AddFile(const std::string& path, std::int64_t lengthMs) { m_files[path] = lengthMs; }

    DeviceStatus Open(const std::string& path, bool /*notify*/) override {
        // Closing first aborts any owed notice, even when the new path is then refused.
        Close();
        auto it = m_files.find(path);
        if (it == m_files.end())
            return {"The file cannot be played."};
        m_path = path;
        m_length = it->second;
        m_position = 0;
        m_mode = DeviceMode::Stopped;
        // Counted only on success, so a test can tell a resume from a second open.
        ++opens;
        return {};
    }
    void Close() override {
        Interrupt();
        m_path.clear();
        m_mode = DeviceMode::NotReady;
        m_length = m_position = 0;
    }
    bool IsOpen() const override { return !m_path.empty(); }
    DeviceStatus Play(bool notify) override {
        if (!IsOpen())
            return {"No device open"};
        // A track at or past its end, as FinishTrack leaves it, restarts from 0.
        if (m_position >= m_length)
            m_position = 0;
        // Settles the notice owed by an earlier play before the new play starts owing its own.
        Supersede(notify);
        m_mode = DeviceMode::Playing;
        m_playNotice = notify;
        return {};
    }
    DeviceStatus Pause(bool notify) override { return Simple(DeviceMode::Paused, notify); }
    DeviceStatus Resume(bool notify) override {
        // Only a paused track resumes; from Stopped or Playing this fails and changes nothing.
        if (m_mode != DeviceMode::Paused)
            return {"Not paused"};
        Supersede(notify);
        m_mode = DeviceMode::Playing;
        m_playNotice = notify;
        return {};
    }
    DeviceStatus Stop(bool notify) override { return Simple(DeviceMode::Stopped, notify); }
    DeviceStatus Seek(std::int64_t ms, bool notify) override {
        // Both ends are allowed: 0 and the length itself are valid targets.
        if (!IsOpen() || ms < 0 || ms > m_length)
            return {"Seek outside the track"};
        m_position = ms;
        // A seek leaves the device stopped.
        return Simple(DeviceMode::Stopped, notify);
    }
    std::int64_t LengthMs() const override { return m_length; }
    std::int64_t PositionMs() const override { return m_position; }
    DeviceMode Mode() const override { return m_mode; }
    void SetVolume(std::uint32_t packed) override { m_volume = packed; }
    std::uint32_t Volume() const override { return m_volume; }
    void SetNotifyHandler(NotifyHandler handler) override { m_handler = std::move(handler); }
    std::string LastError() const override { return {}; }

    // The playing track reaches its end.
    void FinishTrack() {
        // The position is set equal to the length, so the next Play restarts at 0; the success
        // notice is posted only if a notified play owed one.
        m_position = m_length;
        m_mode = DeviceMode::Stopped;
        if (m_playNotice)
            Post(NotifyResult::Successful);
        m_playNotice = false;
    }
    void SetPosition(std::int64_t ms) { m_position = ms; }
    const std::string& OpenPath() const { return m_path; }
    int opens = 0;

  private:
    // Shared by Pause, Stop and Seek. With notify, an owed play notice is superseded and this
    // command posts its own success; without notify, the owed notice is aborted.
    DeviceStatus Simple(DeviceMode mode, bool notify) {
        if (!IsOpen())
            return {"No device open"};
        if (notify) {
            Supersede(true);
            Post(NotifyResult::Successful);
        } else {
            Interrupt();
        }
        m_mode = mode;
        return {};
    }
    // A new notifying command supersedes the owed notice, and a silent one aborts it; in both
    // cases nothing is owed afterwards.
    void Supersede(bool notify) {
        if (m_playNotice && notify)
            Post(NotifyResult::Superseded);
        if (m_playNotice && !notify)
            Post(NotifyResult::Aborted);
        m_playNotice = false;
    }
    void Interrupt() {
        if (m_playNotice)
            Post(NotifyResult::Aborted);
        m_playNotice = false;
    }
    void Post(NotifyResult result) {
        // m_context is the receiver, so a notice still queued when the device is destroyed never
        // runs.
        QTimer::singleShot(0, &m_context, [this, result] {
            if (m_handler)
                m_handler(result);
        });
    }

    std::map<std::string, std::int64_t> m_files;
    std::string m_path;
    std::int64_t m_length = 0, m_position = 0;
    DeviceMode m_mode = DeviceMode::NotReady;
    bool m_playNotice = false;
    std::uint32_t m_volume = 0xFFFFFFFF;
    NotifyHandler m_handler;
    QObject m_context;  // queued notices die with the device
};

}  // namespace sonari::test
