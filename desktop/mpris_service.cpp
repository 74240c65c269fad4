/*
 * Exports the player on the session bus and keeps remote clients in step by polling. Take
 * snapshots the host's state. Poll compares each snapshot with the last one, sends
 * PropertiesChanged for the values that differ, and sends Seeked when the position drifts from
 * where elapsed time would put it. Poll and AnnounceSeek do nothing until Register succeeds;
 * Register seeds the first snapshot and starts the 250 ms timer. HandOffFiles is the calling side,
 * for when another copy already owns the bus name.
 */
#include "desktop/mpris_service.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <cstdlib>

#include "desktop/mpris_adaptors.h"
#include "desktop/mpris_values.h"

namespace sonari {

namespace {

constexpr int kPollMs = 250;
// A position further than this from where the clock would have taken it was
// a jump.
constexpr std::int64_t kSeekSlackMs = 1000;

}  // namespace

MprisService::MprisService(MprisHost& host, QDBusConnection bus, QObject* parent)
    : QObject(parent), m_host(host), m_bus(std::move(bus)) {
    // The adaptors get this object as their parent, so Qt deletes them with it; only the player
    // adaptor is kept, because Poll emits Seeked through it.
    new MprisRootAdaptor(this, *this);
    m_player = new MprisPlayerAdaptor(this, *this);
    new SonariFilesAdaptor(this, *this);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &MprisService::Poll);
}

MprisService::~MprisService() {
    if (m_registered) {
        // Undone only when Register got all the way through; a failed Register has already
        // unexported the object.
        m_bus.unregisterService(kMprisService);
        m_bus.unregisterObject(kMprisPath);
    }
}

bool MprisService::Register() {
    if (!m_bus.isConnected()) {
        m_error = "没有会话总线: " + m_bus.lastError().message();
        return false;
    }
    // ExportAdaptors exposes the three adaptors, not this object's own slots.
    if (!m_bus.registerObject(kMprisPath, this, QDBusConnection::ExportAdaptors)) {
        m_error = "无法在会话总线上登记播放器: " + m_bus.lastError().message();
        return false;
    }
    if (!m_bus.registerService(kMprisService)) {
        m_error = "会话总线上的名字已被占用: " + m_bus.lastError().message();
        // The object is unexported again, so a failed Register leaves nothing on the bus.
        m_bus.unregisterObject(kMprisPath);
        return false;
    }
    m_registered = true;
    // The baseline is taken before the timer starts, so the first Poll reports only real changes.
    m_last = Take();
    m_poll.start();
    return true;
}

MprisService::Snapshot MprisService::Take() const {
    Snapshot s;
    const MprisHost::Status status = m_host.PlaybackStatus();
    s.player["PlaybackStatus"] = StatusName(status);
    s.player["LoopStatus"] = LoopName(m_host.LoopStatus());
    s.player["Shuffle"] = m_host.Shuffle();
    s.player["Metadata"] = Metadata(m_host.CurrentTrack());
    s.player["Volume"] = m_host.Volume();
    s.positionMs = m_host.PositionMs();
    s.playing = status == MprisHost::Status::Playing;
    s.at = std::chrono::steady_clock::now();
    return s;
}

void MprisService::Poll() {
    if (!m_registered)
        return;
    Snapshot now = Take();
    QVariantMap changed;
    for (auto it = now.player.cbegin(); it != now.player.cend(); ++it) {
        // Each key in the new snapshot is compared by QVariant equality, so an unchanged Metadata
        // map sends nothing.
        if (m_last.player.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    }
    if (!changed.isEmpty()) {
        QDBusMessage signal = QDBusMessage::createSignal(
            kMprisPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
        // The arguments are the interface name, the changed values, and an empty list of
        // invalidated properties.
        signal << QString(kMprisPlayer) << changed << QStringList();
        m_bus.send(signal);
    }
    // Same track, and the position is not where the clock took it: a seek
    // (by the seek bar, the arrow keys or the bus).
    const bool sameTrack = m_last.player.value("Metadata") == now.player.value("Metadata");
    if (sameTrack) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.at - m_last.at).count();
        // While paused or stopped the position is expected to stay put. Playing at 10000 ms with
        // 250 ms elapsed gives 10250 expected; a reading of 12000 is 1750 off, more than 1000, so
        // Seeked goes out.
        const std::int64_t expected = m_last.positionMs + (m_last.playing ? elapsed : 0);
        if (std::llabs(now.positionMs - expected) > kSeekSlackMs)
            emit m_player->Seeked(now.positionMs * 1000);
    }
    // The new snapshot becomes the baseline even when nothing was sent.
    m_last = std::move(now);
}

void MprisService::AnnounceSeek() {
    if (!m_registered)
        return;
    // Emitted at once rather than left to Poll, so a seek over the bus is announced even when it
    // lies within the 1000 ms slack.
    emit m_player->Seeked(m_host.PositionMs() * 1000);
    // The jump is announced; the next poll starts from here.
    m_last = Take();
}

bool HandOffFiles(const QDBusConnection& bus, const QStringList& fileUrls) {
    if (!bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kMprisService, kMprisPath, kSonariFiles, "OpenFiles");
    call << fileUrls;
    // Blocks for up to 5 seconds; an error reply, such as one for a bus name nobody owns, gives
    // false.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace sonari
