/*
 * Simulates the playback device in memory. Each command logs itself, checks that a file is open
 * and that the mode allows it, then updates mode and position and reports success or refusal
 * through NotifyTracker. Test controls preload failures and lengths per path and move time by
 * hand.
 */
#include "platform/media/fake_media_device.h"

#include <algorithm>
#include <cstdio>

#include "platform/media/device_errors.h"

namespace sonari {
namespace {

using Command = NotifyTracker::Command;

using device_errors::kNotOpen;
using device_errors::kNotPaused;
using device_errors::kOutsideTrack;

}  // namespace

// A later call for the same path replaces the message; failures are never removed.
void FakeMediaDevice::FailOpen(const std::string& path, std::string message) {
    // An empty text would read as success.
    m_failures[path] = message.empty() ? "The file cannot be opened." : std::move(message);
}

void FakeMediaDevice::SetLength(const std::string& path, std::int64_t ms) {
    // Applies to every later Open of the path, not to a file already open.
    m_lengths[path] = ms;
}

void FakeMediaDevice::SetPosition(std::int64_t ms) {
    // Ignored when nothing is open; with length 180000, 200000 gives 180000 and -5 gives 0.
    if (m_open)
        m_positionMs = std::clamp<std::int64_t>(ms, 0, m_lengthMs);
}

void FakeMediaDevice::FinishTrack() {
    // Only a playing track finishes; paused or stopped leaves position and mode alone.
    if (!m_open || m_mode != DeviceMode::Playing)
        return;
    m_positionMs = m_lengthMs;
    m_mode = DeviceMode::Stopped;
    m_notices.OnTrackEnded();
}

void FakeMediaDevice::Record(const std::string& what, bool notify) {
    m_log.push_back(notify ? what + " notify" : what);
}

DeviceStatus FakeMediaDevice::Refuse(Command command, bool notify, std::string error) {
    // The text is both kept for LastError and returned, and the tracker is told the command
    // failed, with its notify flag.
    m_lastError = error;
    m_notices.OnCommand(command, notify, false);
    return {std::move(error)};
}

DeviceStatus FakeMediaDevice::Open(const std::string& path, bool notify) {
    Record("Open " + path, notify);
    // State is reset before any check, so a refused Open leaves the device closed even if a file
    // was open before.
    m_open = false;
    m_mode = DeviceMode::NotReady;
    m_path.clear();
    m_lengthMs = 0;
    m_positionMs = 0;
    ++m_openCount;
    // A FailOpen entry wins over a length set for the same path.
    if (auto failure = m_failures.find(path); failure != m_failures.end()) {
        return Refuse(Command::Open, notify, failure->second);
    }
    if (m_onlyKnown && m_lengths.find(path) == m_lengths.end())
        return Refuse(Command::Open, notify, "The file cannot be played.");
    m_open = true;
    m_path = path;
    m_mode = DeviceMode::Stopped;
    auto length = m_lengths.find(path);
    // Without OpenOnlyKnownFiles, an unknown path opens with kDefaultLengthMs.
    m_lengthMs = length != m_lengths.end() ? length->second : kDefaultLengthMs;
    m_notices.OnCommand(Command::Open, notify, true);
    return {};
}

void FakeMediaDevice::Close() {
    Record("Close", false);
    // Logged even with nothing open, but then no notice goes out.
    if (!m_open)
        return;
    m_open = false;
    m_path.clear();
    m_mode = DeviceMode::NotReady;
    m_lengthMs = 0;
    m_positionMs = 0;
    m_notices.OnCommand(Command::Close, false, true);
}

DeviceStatus FakeMediaDevice::Play(bool notify) {
    Record("Play", notify);
    if (!m_open)
        return Refuse(Command::Play, notify, kNotOpen);
    // Allowed from any mode, Playing and Paused included; the position is not moved.
    m_mode = DeviceMode::Playing;
    m_notices.OnCommand(Command::Play, notify, true);
    return {};
}

DeviceStatus FakeMediaDevice::Pause(bool notify) {
    Record("Pause", notify);
    if (!m_open)
        return Refuse(Command::Pause, notify, kNotOpen);
    m_mode = DeviceMode::Paused;
    m_notices.OnCommand(Command::Pause, notify, true);
    return {};
}

DeviceStatus FakeMediaDevice::Resume(bool notify) {
    Record("Resume", notify);
    if (!m_open)
        return Refuse(Command::Resume, notify, kNotOpen);
    // Playing is accepted as well as Paused; from Stopped it refuses with kNotPaused.
    if (m_mode != DeviceMode::Paused && m_mode != DeviceMode::Playing) {
        return Refuse(Command::Resume, notify, kNotPaused);
    }
    m_mode = DeviceMode::Playing;
    m_notices.OnCommand(Command::Resume, notify, true);
    return {};
}

DeviceStatus FakeMediaDevice::Stop(bool notify) {
    Record("Stop", notify);
    if (!m_open)
        return Refuse(Command::Stop, notify, kNotOpen);
    m_mode = DeviceMode::Stopped;
    m_notices.OnCommand(Command::Stop, notify, true);
    return {};
}

DeviceStatus FakeMediaDevice::Seek(std::int64_t ms, bool notify) {
    Record("Seek " + std::to_string(ms), notify);
    if (!m_open)
        return Refuse(Command::Seek, notify, kNotOpen);
    // Both ends are allowed: with length 180000, Seek(180000) succeeds and Seek(180001) is
    // refused.
    if (ms < 0 || ms > m_lengthMs)
        return Refuse(Command::Seek, notify, kOutsideTrack);
    m_positionMs = ms;
    // A seek leaves the device stopped even when it was playing.
    m_mode = DeviceMode::Stopped;
    m_notices.OnCommand(Command::Seek, notify, true);
    return {};
}

void FakeMediaDevice::SetVolume(std::uint32_t packed) {
    char text[32];
    // %08x pads to eight lowercase hex digits, so 0xFF00 logs as "SetVolume 0x0000ff00".
    std::snprintf(text, sizeof text, "SetVolume 0x%08x", packed);
    m_log.emplace_back(text);
    m_volume = packed;
}

void FakeMediaDevice::SetNotifyHandler(NotifyHandler handler) {
    m_notices.SetHandler(std::move(handler));
}

}  // namespace sonari
