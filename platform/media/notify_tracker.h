#pragma once
// The notice rules of the playback device, shared by the real device and
// its fake so both report alike. Notices are delivered as queued calls on
// the thread that created the tracker (the UI thread), never inside the
// command that caused them.
//
// Only play and resume can stay pending (until the track ends); pause,
// stop, seek and open complete within the command.

#include <functional>
#include <memory>

#include "platform/media_device.h"

class QObject;

namespace sonari {

class NotifyTracker {
  public:
    enum class Command { Open, Close, Play, Pause, Resume, Stop, Seek };

    NotifyTracker();  // on the UI thread
    ~NotifyTracker();
    NotifyTracker(const NotifyTracker&) = delete;
    NotifyTracker& operator=(const NotifyTracker&) = delete;

    void SetHandler(MediaDevice::NotifyHandler handler) { m_handler = std::move(handler); }

    // Records a command and queues the notices it causes.
    void OnCommand(Command command, bool notify, bool succeeded);
    // The track played to its end: a pending play notice succeeds.
    void OnTrackEnded();

    // Queues `call` to run on the UI thread; dropped when the tracker goes
    // first. Safe from any thread.
    void Post(std::function<void()> call);

  private:
    void Deliver(NotifyResult result);

    std::unique_ptr<QObject> m_context;  // receiver of the queued calls
    MediaDevice::NotifyHandler m_handler;
    bool m_playPending = false;
};

}  // namespace sonari
