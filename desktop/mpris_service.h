#pragma once
// The player on the session bus as org.mpris.MediaPlayer2.sonari: the root
// and Player interfaces of MPRIS 2, and org.sonari.Files1 through which a
// second start hands over its files.
//
// Changes are found by comparing the host's state with what was last
// announced (Poll, every 250 ms and after every remote command), so a change
// made by a click, a timer or the end of a track is announced the same way
// as one made over the bus. A position that moves other than with the clock
// is announced as Seeked.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <chrono>

#include "desktop/mpris_host.h"

namespace sonari {

class MprisPlayerAdaptor;

class MprisService : public QObject {
    Q_OBJECT
  public:
    MprisService(MprisHost& host, QDBusConnection bus, QObject* parent = nullptr);
    ~MprisService() override;

    // Exports the object and takes the bus name. False (see Error) when there
    // is no bus or another program holds the name; the player runs on.
    bool Register();
    const QString& Error() const { return m_error; }

    MprisHost& Host() { return m_host; }
    // Announces what changed since the last call.
    void Poll();
    void AnnounceSeek();

  private:
    struct Snapshot {
        QVariantMap player;
        std::int64_t positionMs = 0;
        bool playing = false;
        std::chrono::steady_clock::time_point at;
    };
    Snapshot Take() const;

    MprisHost& m_host;
    QDBusConnection m_bus;
    QString m_error;
    QTimer m_poll;
    Snapshot m_last;
    bool m_registered = false;
    MprisPlayerAdaptor* m_player = nullptr;
};

// Hands `fileUrls` to a running copy. False when none answers.
bool HandOffFiles(const QDBusConnection& bus, const QStringList& fileUrls);

}  // namespace sonari
