/*
 * Declares the adaptors that MprisService exports on one D-Bus object: the MPRIS root interface,
 * the Player interface, and a Files1 interface through which a second start sends its files. Each
 * adaptor keeps a reference to the service, so the service must outlive it. Qt's D-Bus export
 * reads the Q_CLASSINFO and Q_PROPERTY lines to name the interfaces and their properties, and the
 * public slots become the bus methods.
 */
#pragma once
// The D-Bus faces of MprisService: each property and method forwards to the
// host; after a command the service announces what it changed.

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace sonari {

class MprisService;

// Answers org.mpris.MediaPlayer2 with fixed capabilities and names, and forwards Raise and Quit to
// the host.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)
  public:
    MprisRootAdaptor(QObject* object, MprisService& service);
    bool CanQuit() const { return true; }
    bool CanRaise() const { return true; }
    // False: only the root, Player and Files1 interfaces are exported.
    bool HasTrackList() const { return false; }
    QString Identity() const { return "Sonari"; }
    QString DesktopEntry() const { return "sonari"; }
    QStringList SupportedUriSchemes() const { return {"file"}; }
    QStringList SupportedMimeTypes() const;

  public slots:
    void Raise();
    void Quit();

  private:
    MprisService& m_service;
};

// Answers org.mpris.MediaPlayer2.Player. Change notices come from MprisService::Poll, not from Qt
// notify signals.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(QString LoopStatus READ LoopStatus WRITE SetLoopStatus)
    Q_PROPERTY(double Rate READ Rate WRITE SetRate)
    Q_PROPERTY(bool Shuffle READ Shuffle WRITE SetShuffle)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume WRITE SetVolume)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(double MinimumRate READ Rate)
    Q_PROPERTY(double MaximumRate READ Rate)
    Q_PROPERTY(bool CanGoNext READ CanControl)
    Q_PROPERTY(bool CanGoPrevious READ CanControl)
    Q_PROPERTY(bool CanPlay READ CanControl)
    Q_PROPERTY(bool CanPause READ CanControl)
    Q_PROPERTY(bool CanSeek READ CanControl)
    Q_PROPERTY(bool CanControl READ CanControl)
  public:
    MprisPlayerAdaptor(QObject* object, MprisService& service);
    QString PlaybackStatus() const;
    QString LoopStatus() const;
    void SetLoopStatus(const QString& name);
    // Rate, MinimumRate and MaximumRate all read this, so clients see a fixed range from 1.0 to
    // 1.0.
    double Rate() const { return 1.0; }
    void SetRate(double) {}  // one speed only
    bool Shuffle() const;
    void SetShuffle(bool on);
    QVariantMap Metadata() const;
    double Volume() const;
    void SetVolume(double volume);
    qlonglong Position() const;
    // Backs all six Can* properties, so clients see every control enabled.
    bool CanControl() const { return true; }

  public slots:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    // Offset in microseconds from the current position; it may be negative.
    void Seek(qlonglong offsetUs);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong positionUs);
    void OpenUri(const QString& uri);

  signals:
    // Emitted by MprisService, in microseconds, when the position jumps.
    void Seeked(qlonglong positionUs);

  private:
    MprisService& m_service;
};

// Files1 interface on the same object; HandOffFiles in a second start calls OpenFiles here.
class SonariFilesAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.sonari.Files1")
  public:
    SonariFilesAdaptor(QObject* object, MprisService& service);

  public slots:
    // file:// URLs, each the bytes of a local path percent-encoded.
    void OpenFiles(const QStringList& fileUrls);

  private:
    MprisService& m_service;
};

}  // namespace sonari
