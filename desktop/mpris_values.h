#pragma once
// The MPRIS values of the player's state, as plain functions: the metadata
// map, the track id and the names of the status and loop values.

#include <QDBusObjectPath>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "desktop/mpris_host.h"

namespace sonari {

inline constexpr char kMprisService[] = "org.mpris.MediaPlayer2.sonari";
inline constexpr char kMprisPath[] = "/org/mpris/MediaPlayer2";
inline constexpr char kMprisRoot[] = "org.mpris.MediaPlayer2";
inline constexpr char kMprisPlayer[] = "org.mpris.MediaPlayer2.Player";
// Our own interface on the same object: files from a second start.
inline constexpr char kSonariFiles[] = "org.sonari.Files1";

QString StatusName(MprisHost::Status status);
QString LoopName(MprisHost::Loop loop);
std::optional<MprisHost::Loop> LoopFromName(const QString& name);

// A stable object path for a file: the same file keeps its id.
QDBusObjectPath TrackId(const std::string& path);
// "/org/mpris/MediaPlayer2/TrackList/NoTrack" when nothing is open.
QVariantMap Metadata(const std::optional<MprisHost::Track>& track);

// A local path as a file:// URL (its own bytes, percent-encoded), and back.
QString FileUrl(const std::string& path);
std::optional<std::string> PathFromFileUrl(const QString& url);

}  // namespace sonari
