#include "desktop/mpris_values.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringList>
#include <QUrl>

namespace sonari {

QString StatusName(MprisHost::Status status) {
    switch (status) {
        case MprisHost::Status::Playing:
            return "Playing";
        case MprisHost::Status::Paused:
            return "Paused";
        case MprisHost::Status::Stopped:
            // Stopped falls through to the "Stopped" return below the switch.
            break;
    }
    return "Stopped";
}

QString LoopName(MprisHost::Loop loop) {
    switch (loop) {
        case MprisHost::Loop::Track:
            return "Track";
        case MprisHost::Loop::Playlist:
            return "Playlist";
        case MprisHost::Loop::None:
            break;
    }
    return "None";
}

std::optional<MprisHost::Loop> LoopFromName(const QString& name) {
    // Names match exactly and case-sensitively; any other name gives nullopt.
    if (name == "None")
        return MprisHost::Loop::None;
    if (name == "Track")
        return MprisHost::Loop::Track;
    if (name == "Playlist")
        return MprisHost::Loop::Playlist;
    return std::nullopt;
}

QDBusObjectPath TrackId(const std::string& path) {
    // Object paths allow [A-Za-z0-9_] only; a hash of the bytes keeps any name.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Sha1).toHex();
    // Forty lowercase hex digits follow a "t", so the same path always gives the same id, which
    // lets SetPosition compare ids.
    return QDBusObjectPath("/org/sonari/track/t" + QString::fromLatin1(hash));
}

QVariantMap Metadata(const std::optional<MprisHost::Track>& track) {
    QVariantMap map;
    if (!track) {
        map["mpris:trackid"] =
            QVariant::fromValue(QDBusObjectPath("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
        return map;
    }
    map["mpris:trackid"] = QVariant::fromValue(TrackId(track->path));
    // Milliseconds to microseconds: 215000 ms becomes 215000000.
    map["mpris:length"] = static_cast<qlonglong>(track->lengthMs * 1000);
    map["xesam:title"] = QString::fromStdString(track->title);
    // An empty artist or album is left out of the map rather than sent as an empty string.
    if (!track->artist.empty())
        map["xesam:artist"] = QStringList{QString::fromStdString(track->artist)};
    if (!track->album.empty())
        map["xesam:album"] = QString::fromStdString(track->album);
    map["xesam:url"] = FileUrl(track->path);
    return map;
}

QString FileUrl(const std::string& path) {
    // Percent-encode the bytes themselves: a name that is not UTF-8 must
    // come back as the same file.
    return "file://" + QString::fromLatin1(QByteArray::fromStdString(path).toPercentEncoding("/"));
}

std::optional<std::string> PathFromFileUrl(const QString& url) {
    if (!url.startsWith("file://"))
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.mid(7).toUtf8());
    if (!bytes.startsWith('/'))
        return std::nullopt;
    return bytes.toStdString();
}

}  // namespace sonari
