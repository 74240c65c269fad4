/*
 * Implements the three D-Bus adaptors over MprisService. Property reads go straight to the host.
 * Each command calls the host and then the service's Poll, so its change goes out as
 * PropertiesChanged at once rather than on the next timer tick. Seeks call AnnounceSeek instead,
 * which emits Seeked and resets the service's baseline. The bus counts time in microseconds and
 * the host in milliseconds, so values are multiplied or divided by 1000 here.
 */
#include "desktop/mpris_adaptors.h"

#include <algorithm>
#include <cmath>

#include "desktop/mpris_service.h"
#include "desktop/mpris_values.h"

namespace sonari {

MprisRootAdaptor::MprisRootAdaptor(QObject* object, MprisService& service)
    : QDBusAbstractAdaptor(object), m_service(service) {}

QStringList MprisRootAdaptor::SupportedMimeTypes() const {
    return {"audio/mpeg", "audio/x-mp2", "audio/x-wav", "audio/wav", "audio/x-ms-wma"};
}

void MprisRootAdaptor::Raise() {
    m_service.Host().Raise();
}

void MprisRootAdaptor::Quit() {
    m_service.Host().Quit();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* object, MprisService& service)
    : QDBusAbstractAdaptor(object), m_service(service) {
    // Properties change through Poll's PropertiesChanged, not Qt signals.
    setAutoRelaySignals(false);
}

QString MprisPlayerAdaptor::PlaybackStatus() const {
    return StatusName(m_service.Host().PlaybackStatus());
}

QString MprisPlayerAdaptor::LoopStatus() const {
    return LoopName(m_service.Host().LoopStatus());
}

void MprisPlayerAdaptor::SetLoopStatus(const QString& name) {
    // An unknown loop name leaves the host as it is and announces nothing.
    if (const auto loop = LoopFromName(name)) {
        m_service.Host().SetLoopStatus(*loop);
        m_service.Poll();
    }
}

bool MprisPlayerAdaptor::Shuffle() const {
    return m_service.Host().Shuffle();
}

void MprisPlayerAdaptor::SetShuffle(bool on) {
    m_service.Host().SetShuffle(on);
    m_service.Poll();
}

QVariantMap MprisPlayerAdaptor::Metadata() const {
    return sonari::Metadata(m_service.Host().CurrentTrack());
}

double MprisPlayerAdaptor::Volume() const {
    return m_service.Host().Volume();
}

void MprisPlayerAdaptor::SetVolume(double volume) {
    // NaN comes out of std::clamp unchanged, so it is dropped here. Other values are clamped: 1.7
    // becomes 1.0 and -0.2 becomes 0.0.
    if (std::isnan(volume))
        return;
    m_service.Host().SetVolume(std::clamp(volume, 0.0, 1.0));
    m_service.Poll();
}

qlonglong MprisPlayerAdaptor::Position() const {
    // Milliseconds to microseconds: 1500 ms is reported as 1500000.
    return m_service.Host().PositionMs() * 1000;
}

void MprisPlayerAdaptor::Next() {
    m_service.Host().Next();
    m_service.Poll();
}

void MprisPlayerAdaptor::Previous() {
    m_service.Host().Previous();
    m_service.Poll();
}

void MprisPlayerAdaptor::Pause() {
    // Pause reaches the host only while it is playing; Poll runs either way.
    if (m_service.Host().PlaybackStatus() == MprisHost::Status::Playing)
        m_service.Host().Pause();
    m_service.Poll();
}

void MprisPlayerAdaptor::PlayPause() {
    if (m_service.Host().PlaybackStatus() == MprisHost::Status::Playing)
        m_service.Host().Pause();
    else
        m_service.Host().Play();
    m_service.Poll();
}

void MprisPlayerAdaptor::Stop() {
    m_service.Host().Stop();
    m_service.Poll();
}

void MprisPlayerAdaptor::Play() {
    // Play reaches the host only when it is not already playing.
    if (m_service.Host().PlaybackStatus() != MprisHost::Status::Playing)
        m_service.Host().Play();
    m_service.Poll();
}

void MprisPlayerAdaptor::Seek(qlonglong offsetUs) {
    MprisHost& host = m_service.Host();
    const auto track = host.CurrentTrack();
    if (!track)
        return;
    // Integer division truncates toward zero. At 10000 ms, an offset of 5000000 us gives 15000 ms,
    // and -1500 us moves back 1 ms.
    const std::int64_t target = host.PositionMs() + offsetUs / 1000;
    // Past the end means the next track; before the start, the start.
    if (target >= track->lengthMs) {
        // Next polls itself, so the track change goes out as new Metadata rather than as Seeked.
        Next();
        return;
    }
    // A negative target is clamped to 0: 3000 ms with an offset of -5000000 us seeks to the start.
    host.SeekTo(std::max<std::int64_t>(0, target));
    m_service.AnnounceSeek();
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong positionUs) {
    MprisHost& host = m_service.Host();
    const auto track = host.CurrentTrack();
    // A stale track id or a position outside the track is ignored.
    if (!track || trackId != TrackId(track->path) || positionUs < 0 ||
        positionUs / 1000 > track->lengthMs)
        return;
    // Accepted positions run from 0 to the track length inclusive; 2500999 us seeks to 2500 ms.
    host.SeekTo(positionUs / 1000);
    m_service.AnnounceSeek();
}

void MprisPlayerAdaptor::OpenUri(const QString& uri) {
    if (const auto path = PathFromFileUrl(uri)) {
        m_service.Host().OpenFiles({*path});
        m_service.Poll();
    }
}

SonariFilesAdaptor::SonariFilesAdaptor(QObject* object, MprisService& service)
    : QDBusAbstractAdaptor(object), m_service(service) {}

void SonariFilesAdaptor::OpenFiles(const QStringList& fileUrls) {
    std::vector<std::string> paths;
    for (const QString& url : fileUrls) {
        if (const auto path = PathFromFileUrl(url))
            paths.push_back(*path);
    }
    // When no URL converts to a path, the host is not called and nothing is polled.
    if (!paths.empty()) {
        m_service.Host().OpenFiles(paths);
        m_service.Poll();
    }
}

}  // namespace sonari
