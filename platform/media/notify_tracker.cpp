/*
 * Turns each device command, and the end of the track, into completion notices. m_playPending is
 * the only state that OnCommand and OnTrackEnded share, and only play and resume set it. Deliver
 * queues each notice through Post onto m_context's thread, so the handler runs after the command
 * has returned.
 */
#include "platform/media/notify_tracker.h"

#include <QMetaObject>
#include <QObject>

namespace sonari {

NotifyTracker::NotifyTracker() : m_context(std::make_unique<QObject>()) {}

NotifyTracker::~NotifyTracker() = default;

void NotifyTracker::Post(std::function<void()> call) {
    QMetaObject::invokeMethod(m_context.get(), std::move(call), Qt::QueuedConnection);
}

void NotifyTracker::Deliver(NotifyResult result) {
    // Capturing this is fine because the queued call goes away with m_context and never outlives
    // the tracker.
    Post([this, result] {
        // A copy: the handler may replace itself or end the device.
        auto handler = m_handler;
        if (handler)
            handler(result);
    });
}

void NotifyTracker::OnCommand(Command command, bool notify, bool succeeded) {
    if (!succeeded) {
        // A refused command changed nothing: a pending play goes on.
        if (command == Command::Open && m_playPending && !notify) {
            // ...except that open has closed the previous file first.
            m_playPending = false;
            Deliver(NotifyResult::Aborted);
        }
        if (notify) {
            // A notifying open that fails has still closed the old file, so the pending play is
            // reported Superseded before Failed.
            if (command == Command::Open && m_playPending) {
                m_playPending = false;
                Deliver(NotifyResult::Superseded);
            }
            Deliver(NotifyResult::Failed);
        }
        return;
    }
    if (notify) {
        if (m_playPending) {
            m_playPending = false;
            Deliver(NotifyResult::Superseded);
        }
        if (command == Command::Play || command == Command::Resume) {
            // This stays pending until OnTrackEnded, or until a later command reports it
            // Superseded or Aborted.
            m_playPending = true;
        } else {
            Deliver(NotifyResult::Successful);
        }
        return;
    }
    // A silent play or resume keeps a pending play, but any other silent command aborts it.
    if (m_playPending && command != Command::Play && command != Command::Resume) {
        m_playPending = false;
        Deliver(NotifyResult::Aborted);
    }
}

void NotifyTracker::OnTrackEnded() {
    if (!m_playPending)
        return;
    m_playPending = false;
    Deliver(NotifyResult::Successful);
}

}  // namespace sonari
