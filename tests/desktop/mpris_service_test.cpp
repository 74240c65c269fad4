// The media controls on a private session bus: what a desktop widget or
// playerctl reads and asks, and the files a second start hands over.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <future>

#include "desktop/command_line.h"
#include "desktop/mpris_service.h"
#include "desktop/mpris_values.h"
#include "support/pump.h"

namespace sonari {
namespace {

// Plays the player's side: settings are plain fields the tests set and read, and each command
// appends its name to calls, so the order of commands is checked as one string.
class FakeHost : public MprisHost {
  public:
    Status PlaybackStatus() const override { return status; }
    std::optional<Track> CurrentTrack() const override { return track; }
    std::int64_t PositionMs() const override { return positionMs; }
    void SeekTo(std::int64_t ms) override {
        seeks.push_back(ms);
        positionMs = ms;
    }
    double Volume() const override { return volume; }
    void SetVolume(double v) override { volume = v; }
    Loop LoopStatus() const override { return loop; }
    bool Shuffle() const override { return shuffle; }
    void SetLoopStatus(Loop l) override { loop = l; }
    void SetShuffle(bool on) override { shuffle = on; }
    // Play and Pause also change status, so a PlayPause sent over the bus sees the state that the
    // previous one left.
    void Play() override {
        calls += "play ";
        status = Status::Playing;
    }
    void Pause() override {
        calls += "pause ";
        status = Status::Paused;
    }
    void Stop() override { calls += "stop "; }
    void Next() override { calls += "next "; }
    void Previous() override { calls += "previous "; }
    void Raise() override { calls += "raise "; }
    void Quit() override { calls += "quit "; }
    void OpenFiles(const std::vector<std::string>& paths) override { opened = paths; }

    Status status = Status::Stopped;
    std::optional<Track> track;
    std::int64_t positionMs = 0;
    // Starts at 100/255, the value the Volume property is expected to report unchanged.
    double volume = 100.0 / 255;
    Loop loop = Loop::None;
    bool shuffle = false;
    std::string calls;
    std::vector<std::int64_t> seeks;
    std::vector<std::string> opened;
};

// A session bus of the test's own.
class PrivateBus {
  public:
    // --print-address=1 makes the daemon write its address on standard output; if no line arrives
    // within 5 s, the address stays empty and Ok() reports no bus.
    PrivateBus() {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // Named connections are dropped before the daemon is killed; waitForFinished then reaps the
    // process.
    ~PrivateBus() {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    bool Ok() const { return !m_address.isEmpty(); }
    // Each name is remembered so the destructor can disconnect it.
    QDBusConnection Connect(const QString& name) {
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

  private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

// Collects the signals the client receives; Changed keeps only the changed-properties map, one
// entry per PropertiesChanged.
class SignalSink : public QObject {
    Q_OBJECT
  public slots:
    void Seeked(qlonglong us) { seeked.push_back(us); }
    void Changed(const QString&, const QVariantMap& changed, const QStringList&) {
        changes.push_back(changed);
    }

  public:
    std::vector<qlonglong> seeked;
    std::vector<QVariantMap> changes;
};

// Puts the service and the client on separate connections to the same private bus, so every call
// passes through the daemon.
class Mpris : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a daemon the test is skipped, not failed.
        if (!bus.Ok())
            GTEST_SKIP() << "dbus-daemon is not installed";
        service = std::make_unique<MprisService>(host, bus.Connect("service"));
        // Register must succeed before any call; if it fails, its error text is printed.
        ASSERT_TRUE(service->Register()) << service->Error().toStdString();
        client = bus.Connect("client");
    }

    // Both ends live on this thread: wait with the event loop running.
    QDBusMessage Call(const QString& interface, const QString& method,
                      const QVariantList& args = {}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(kMprisService, kMprisPath, interface, method);
        call.setArguments(args);
        // The call gives up after 5000 ms; a failed call comes back as an error message rather
        // than throwing.
        return client.call(call, QDBus::BlockWithGui, 5000);
    }
    // Properties.Get answers with the value wrapped in a D-Bus variant, unwrapped here; any
    // non-reply gives an invalid QVariant, which reads as empty or zero.
    QVariant Get(const QString& interface, const QString& name) {
        const QDBusMessage reply =
            Call("org.freedesktop.DBus.Properties", "Get", {interface, name});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    // The new value must be sent wrapped in a D-Bus variant; true means the service replied rather
    // than returning an error.
    bool Set(const QString& name, const QVariant& value) {
        return Call("org.freedesktop.DBus.Properties", "Set",
                    {QString(kMprisPlayer), name, QVariant::fromValue(QDBusVariant(value))})
                   .type() == QDBusMessage::ReplyMessage;
    }

    PrivateBus bus;
    FakeHost host;
    std::unique_ptr<MprisService> service;
    // Built with an empty name as a placeholder, then replaced in SetUp.
    QDBusConnection client{QString()};
};

// A length of 180000 ms and a path with a space that the URL must escape.
MprisHost::Track SongTrack() {
    return {"/music/a b.mp3", "Song", "Singer", "Album", 180000};
}

TEST_F(Mpris, TheDesktopReadsThePlayer) {
    EXPECT_EQ(Get(kMprisRoot, "Identity").toString(), "Sonari");
    EXPECT_EQ(Get(kMprisRoot, "DesktopEntry").toString(), "sonari");
    EXPECT_EQ(Get(kMprisPlayer, "PlaybackStatus").toString(), "Stopped");

    host.status = MprisHost::Status::Playing;
    host.track = SongTrack();
    host.positionMs = 61500;
    host.loop = MprisHost::Loop::Track;
    EXPECT_EQ(Get(kMprisPlayer, "PlaybackStatus").toString(), "Playing");
    // Position goes out in microseconds: 61500 ms becomes 61,500,000.
    EXPECT_EQ(Get(kMprisPlayer, "Position").toLongLong(), 61'500'000);
    EXPECT_EQ(Get(kMprisPlayer, "LoopStatus").toString(), "Track");
    EXPECT_DOUBLE_EQ(Get(kMprisPlayer, "Volume").toDouble(), 100.0 / 255);

    const QVariant metadata = Get(kMprisPlayer, "Metadata");
    QVariantMap map;
    // Metadata arrives as a raw D-Bus argument and must be demarshalled into a map before it can
    // be read.
    metadata.value<QDBusArgument>() >> map;
    EXPECT_EQ(map.value("xesam:title").toString(), "Song");
    EXPECT_EQ(map.value("xesam:album").toString(), "Album");
    EXPECT_EQ(map.value("xesam:artist").toStringList(), QStringList{"Singer"});
    // The 180000 ms length also goes out in microseconds.
    EXPECT_EQ(map.value("mpris:length").toLongLong(), 180'000'000);
    EXPECT_EQ(map.value("xesam:url").toString(), "file:///music/a%20b.mp3");
    // The track id is derived from the path; SetPosition must name the same TrackId.
    EXPECT_EQ(map.value("mpris:trackid").value<QDBusObjectPath>(), TrackId(host.track->path));
}

TEST_F(Mpris, CommandsReachTheHost) {
    host.track = SongTrack();
    // From Stopped, the first PlayPause plays and the second pauses.
    Call(kMprisPlayer, "PlayPause");
    Call(kMprisPlayer, "PlayPause");
    Call(kMprisPlayer, "Pause");  // already paused: nothing
    Call(kMprisPlayer, "Next");
    Call(kMprisPlayer, "Previous");
    Call(kMprisPlayer, "Stop");
    Call(kMprisRoot, "Raise");
    EXPECT_EQ(host.calls, "play pause next previous stop raise ");

    EXPECT_TRUE(Set("Volume", 0.5));
    EXPECT_DOUBLE_EQ(host.volume, 0.5);
    // 7.0 lies above the 0 to 1 range and arrives as 1.0.
    EXPECT_TRUE(Set("Volume", 7.0));  // clamped
    EXPECT_DOUBLE_EQ(host.volume, 1.0);
    EXPECT_TRUE(Set("LoopStatus", "Playlist"));
    EXPECT_EQ(host.loop, MprisHost::Loop::Playlist);
    // An unknown loop name is refused, and Playlist is kept.
    Set("LoopStatus", "Sideways");
    EXPECT_EQ(host.loop, MprisHost::Loop::Playlist);
    EXPECT_TRUE(Set("Shuffle", true));
    EXPECT_TRUE(host.shuffle);
}

// Seek is relative to the host's position and SetPosition is absolute, both in microseconds; each
// accepted move reaches SeekTo in ms and is echoed as Seeked.
TEST_F(Mpris, SeeksGoThroughTheSeekPathAndAreAnnounced) {
    host.track = SongTrack();
    host.positionMs = 10000;
    SignalSink sink;
    ASSERT_TRUE(client.connect(kMprisService, kMprisPath, kMprisPlayer, "Seeked", &sink,
                               SLOT(Seeked(qlonglong))));

    // 10000 ms plus 5 s gives 15000.
    Call(kMprisPlayer, "Seek", {qlonglong(5'000'000)});
    // 15000 minus 60000 would be negative, so the host gets 0.
    Call(kMprisPlayer, "Seek", {qlonglong(-60'000'000)});  // before the start: the start
    Call(kMprisPlayer, "SetPosition",
         {QVariant::fromValue(TrackId(host.track->path)), qlonglong(90'000'000)});
    Call(kMprisPlayer, "SetPosition",
         {QVariant::fromValue(TrackId("/other.mp3")), qlonglong(1'000'000)});  // stale id
    Call(kMprisPlayer, "SetPosition",
         {QVariant::fromValue(TrackId(host.track->path)), qlonglong(999'000'000)});  // past end
    EXPECT_EQ(host.seeks, (std::vector<std::int64_t>{15000, 0, 90000}));
    ASSERT_TRUE(test::PumpUntil([&] { return sink.seeked.size() == 3; }));
    EXPECT_EQ(sink.seeked, (std::vector<qlonglong>{15'000'000, 0, 90'000'000}));

    // A jump made in the window (seek bar, arrow keys) is announced as well.
    host.positionMs = 30000;
    // Poll picks up the position set directly on the host, a jump from 90000 to 30000 ms, and
    // announces it.
    service->Poll();
    ASSERT_TRUE(test::PumpUntil([&] { return sink.seeked.size() == 4; }));
    EXPECT_EQ(sink.seeked.back(), 30'000'000);

    // From 30000 ms, 500 s lands past the 180 s end, so the host gets Next instead of a seek;
    // calls was empty until now.
    Call(kMprisPlayer, "Seek", {qlonglong(500'000'000)});  // past the end: next track
    EXPECT_EQ(host.calls, "next ");
}

// Each batch of changes gives one PropertiesChanged holding only what changed.
TEST_F(Mpris, ChangesAreAnnouncedOnceWhateverMadeThem) {
    SignalSink sink;
    ASSERT_TRUE(client.connect(kMprisService, kMprisPath, "org.freedesktop.DBus.Properties",
                               "PropertiesChanged", &sink,
                               SLOT(Changed(QString, QVariantMap, QStringList))));
    host.status = MprisHost::Status::Playing;  // a click on the window
    host.track = SongTrack();
    service->Poll();
    service->Poll();      // nothing new: nothing sent
    Set("Volume", 0.25);  // over the bus
    ASSERT_TRUE(test::PumpUntil([&] { return sink.changes.size() >= 2; }));
    // Keeps pumping after the second signal, so a stray third one would fail the size check.
    test::PumpFor(100);
    ASSERT_EQ(sink.changes.size(), 2u);
    EXPECT_EQ(sink.changes[0].value("PlaybackStatus").toString(), "Playing");
    EXPECT_TRUE(sink.changes[0].contains("Metadata"));
    EXPECT_FALSE(sink.changes[0].contains("Volume"));
    EXPECT_EQ(sink.changes[1].keys(), QStringList{"Volume"});
}

// HandOffFiles blocks until it is answered, so it runs on another thread while this one pumps
// events for the service; the paths arrive byte for byte, the non-UTF-8 one included.
TEST_F(Mpris, ASecondStartHandsItsFilesOver) {
    const std::vector<std::string> files{"/m/\xB8\xE8.mp3", "/m/b.wav"};
    QDBusConnection other = bus.Connect("second-start");
    auto handed =
        std::async(std::launch::async, [&] { return HandOffFiles(other, FileUrls(files)); });
    ASSERT_TRUE(test::PumpUntil(
        [&] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_TRUE(handed.get());
    EXPECT_EQ(host.opened, files);
}

// A connection to a bus address that does not exist: registering fails with an error text, and a
// hand-over reports failure.
TEST(MprisWithoutBus, ThePlayerRunsOnAndNothingAnswersAHandOver) {
    FakeHost host;
    const QDBusConnection none =
        QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "none");
    MprisService service(host, none);
    EXPECT_FALSE(service.Register());
    EXPECT_FALSE(service.Error().isEmpty());
    EXPECT_FALSE(HandOffFiles(none, FileUrls({"/m/a.mp3"})));
    // Drops the named connection so the name does not stay registered after the test.
    QDBusConnection::disconnectFromBus("none");
}

}  // namespace
}  // namespace sonari

#include "mpris_service_test.moc"
