/*
 * Implements TMediaPlayer over a MediaDevice: commands check for an open device, consume the
 * one-shot notify choice through TakeNotify, forward to the device and raise MediaPlayerError on a
 * failed status. The constructor routes device notices to OnNotify; the destructor removes that
 * handler so no notice reaches a destroyed player.
 */
#include "app/media_player.h"

namespace sonari {
namespace {

constexpr const char* kNoDevice = "No MCI device open";

}  // namespace

TMediaPlayer::TMediaPlayer(MediaDevice& device) : m_device(device) {
    m_device.SetNotifyHandler([this](NotifyResult result) {
        if (OnNotify)
            OnNotify(result);
    });
}

TMediaPlayer::~TMediaPlayer() {
    m_device.SetNotifyHandler(nullptr);
}

void TMediaPlayer::Raise(const DeviceStatus& status) {
    if (!status.ok())
        throw MediaPlayerError(status.error);
}

void TMediaPlayer::CheckOpen() const {
    if (!m_device.IsOpen())
        throw MediaPlayerError(kNoDevice);
}

// Reads and resets the choice in one step, so SetNotify affects only the next command; for example
// SetNotify(false) then Play() gives no notice, and a second Play() notifies again by default.
bool TMediaPlayer::TakeNotify(bool byDefault) {
    const NotifyChoice choice = m_pendingNotify;
    m_pendingNotify = NotifyChoice::None;
    return choice == NotifyChoice::On || (choice == NotifyChoice::None && byDefault);
}

void TMediaPlayer::Open() {
    // A device failure always carries its text (an empty text is success).
    Raise(m_device.Open(m_fileName, TakeNotify(false)));
}

void TMediaPlayer::Close() {
    CheckOpen();
    m_device.Close();
}

void TMediaPlayer::PlayWith(bool notify) {
    // A track that played to its end starts again from the beginning.
    if (m_device.PositionMs() == m_device.LengthMs())
        Raise(m_device.Seek(0, false));
    Raise(m_device.Play(notify));
}

void TMediaPlayer::Play() {
    CheckOpen();
    PlayWith(TakeNotify(true));
}

void TMediaPlayer::Pause() {
    CheckOpen();
    Raise(m_device.Pause(TakeNotify(false)));
}

void TMediaPlayer::Resume() {
    CheckOpen();
    // Taken once here because TakeNotify clears the pending choice, so the fallback PlayWith
    // reuses this flag rather than a fresh default.
    const bool notify = TakeNotify(true);
    if (!m_device.Resume(notify).ok())
        PlayWith(notify);
}

void TMediaPlayer::Stop() {
    CheckOpen();
    Raise(m_device.Stop(TakeNotify(false)));
}

void TMediaPlayer::Seek(std::int64_t ms) {
    CheckOpen();
    // A refused seek is recorded by the device (LastError), not raised.
    m_device.Seek(ms, TakeNotify(false));
}

std::int64_t TMediaPlayer::Length() const {
    CheckOpen();
    return m_device.LengthMs();
}

std::int64_t TMediaPlayer::Position() const {
    return m_device.PositionMs();
}

DeviceMode TMediaPlayer::Mode() const {
    return m_device.Mode();
}

}  // namespace sonari
