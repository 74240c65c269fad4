/*
 * TMediaPlayer drives a MediaDevice. Most commands first require an open device and throw
 * std::runtime_error carrying the device's error text when a command fails. SetNotify stores a
 * notification request for the next command only, and every command that passes a flag to the
 * device consumes it. Open, Pause, Stop and Seek ask for a notification only when the request was
 * on. Play and Resume ask for one unless it was off, so with no request pending they do ask. Every
 * device notification reaches OnNotify, whatever its result.
 */
#pragma once
// TEMPORARY stand-in for the player wrapper until the media library's
// TMediaPlayer is merged; same name and calls. Removed at that merge.

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/media_device.h"

namespace sonari {

class TMediaPlayer {
  public:
    explicit TMediaPlayer(MediaDevice& device) : m_device(device) {
        m_device.SetNotifyHandler([this](NotifyResult) {
            if (OnNotify)
                OnNotify();
        });
    }
    void Open(const std::string& path) { Check(m_device.Open(path, TakeOn())); }
    void Play() {
        RequireOpen();
        Check(m_device.Play(TakeUnlessOff()));
    }
    void Pause() {
        RequireOpen();
        Check(m_device.Pause(TakeOn()));
    }
    void Resume() {
        RequireOpen();
        const bool n = TakeUnlessOff();
        // When the device refuses to resume, Play is tried with the same notify choice; only
        // Play's failure throws.
        if (!m_device.Resume(n))
            Check(m_device.Play(n));
    }
    void Stop() {
        RequireOpen();
        Check(m_device.Stop(TakeOn()));
    }
    void Seek(std::int64_t ms) {
        RequireOpen();
        m_device.Seek(ms, TakeOn());
    }
    std::int64_t Length() {
        RequireOpen();
        return m_device.LengthMs();
    }
    // Position and Mode, unlike the commands, do not require an open device.
    std::int64_t Position() const { return m_device.PositionMs(); }
    DeviceMode Mode() const { return m_device.Mode(); }
    void SetNotify(bool on) { m_pending = on ? 1 : 2; }
    std::function<void()> OnNotify;

  private:
    enum { kNone = 0, kOn = 1, kOff = 2 };
    bool TakeOn() {
        const bool r = m_pending == kOn;
        m_pending = kNone;
        return r;
    }
    bool TakeUnlessOff() {
        const bool r = m_pending != kOff;
        m_pending = kNone;
        return r;
    }
    void RequireOpen() const {
        if (!m_device.IsOpen())
            throw std::runtime_error("No MCI device open");
    }
    static void Check(const DeviceStatus& s) {
        if (!s)
            throw std::runtime_error(s.error);
    }
    MediaDevice& m_device;
    int m_pending = kNone;
};

}  // namespace sonari
