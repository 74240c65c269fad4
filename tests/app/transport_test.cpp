// The transport without any window: a list of paths, a recording face and
// the fake device.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/transport.h"
#include "platform/media/fake_media_device.h"

namespace sonari {
namespace {

// A vector of paths plus a selected index, where -1 means no row is selected.
struct ListStub : TransportList {
    std::vector<std::string> rows;
    int selected = -1;
    bool showing = true;

    int Count() const override { return static_cast<int>(rows.size()); }
    int CurrentIndex() const override { return selected; }
    void SetCurrentIndex(int index) override {
        // Any index outside the rows, -1 included, clears the selection rather than keeping an
        // out-of-range one.
        selected = index >= 0 && index < Count() ? index : -1;
    }
    // at() throws std::out_of_range for a bad index, so a wrong row read by the transport fails
    // the test instead of reading past the vector.
    std::string FullPathAt(int index) const override { return rows.at(index); }
    // Returns the first row with an equal path, or -1; a duplicate after the first is never found.
    int Find(const std::string& path) const override {
        for (int i = 0; i < Count(); ++i) {
            if (rows[i] == path)
                return i;
        }
        return -1;
    }
    // Keeps the selection on the same path: with rows {x, y, z} and row 2 selected, removing row 0
    // leaves z selected at index 1; removing the selected row itself clears the selection.
    void RemoveAt(int index) override {
        rows.erase(rows.begin() + index);
        if (selected == index)
            selected = -1;
        else if (selected > index)
            --selected;
    }
    void FocusList() override {}
    void MakeSelectedVisible() override {}
    bool IsShowing() const override { return showing; }
};

// Records what the transport shows: each balloon as a "title|text" string, each lyrics load by
// path, and the latest status, title and seek position.
struct FaceStub : TransportFace {
    PlayMode mode = PlayMode::Sequential;
    std::string status, title;
    std::vector<std::string> balloons;
    std::vector<std::string> lyricsLoads;
    bool lyricsOn = false;
    int seekBar = 0;
    // Runs inside LetEventsRun once, as a queued event would.
    std::function<void()> pendingEvent;
    // Thrown by the next balloon, as a display failure would.
    bool balloonFails = false;

    PlayMode CurrentPlayMode() const override { return mode; }
    void SetStatusText(const std::string& text) override { status = text; }
    void SetElapsedText(const std::string&) override {}
    void EnableButtons(std::optional<bool>, std::optional<bool>, std::optional<bool>) override {}
    void SwitchMeters(bool) override {}
    void RepaintMeters() override {}
    void StartDisplayTimers() override {}
    void SetTrackName(const std::string&) override {}
    void SetTrackTitleText(const std::string& text) override { title = text; }
    int SeekBarPosition() const override { return seekBar; }
    void SetSeekBarPosition(int seconds) override { seekBar = seconds; }
    void EnableSeekBar(bool) override {}
    bool BalloonsOn() const override { return true; }
    void ShowBalloon(const std::string& t, const std::string& text) override {
        if (balloonFails)
            throw std::runtime_error("balloon");
        balloons.push_back(t + "|" + text);
    }
    bool LyricsOn() const override { return lyricsOn; }
    void LoadLyrics(const std::string& path) override { lyricsLoads.push_back(path); }
    void BringPlaylistBack() override {}
    bool IsIconicOrZoomed() const override { return false; }
    // std::exchange empties pendingEvent before running it, so an event that calls Play, which
    // lets events run again, cannot run itself a second time.
    void LetEventsRun() override {
        if (auto event = std::exchange(pendingEvent, nullptr))
            event();
    }
};

// Members are built in declaration order, so the device exists before the transport that takes it,
// and the stubs exist before SetPorts wires them in.
struct TransportTest : ::testing::Test {
    FakeMediaDevice device;
    ListStub list;
    FaceStub face;
    Transport transport{device};

    TransportTest() {
        // With only known files opening, any path given no length is refused, which is what
        // Unplayable relies on.
        device.OpenOnlyKnownFiles(true);
        transport.SetPorts(list, face);
    }
    // The 60000 ms length is what makes the device accept the path.
    void Playable(const std::string& path) {
        device.SetLength(path, 60000);
        list.rows.push_back(path);
    }
    void Unplayable(const std::string& path) { list.rows.push_back(path); }
};

// Row 0 is refused; while the refusal lets events run, row 2 (c) is chosen and played. Removing
// row 0 moves that selection to index 1, so c is still what plays and the refused row is the only
// one removed.
TEST_F(TransportTest, ADoubleClickDuringARefusalPlaysTheChosenRowAndRemovesTheRefusedOne) {
    Unplayable("/m/missing.mp3");
    Playable("/m/b.mp3");
    Playable("/m/c.mp3");
    list.selected = 0;
    // While the refusal lets events run, the user double-clicks row 2.
    face.pendingEvent = [this] {
        list.SetCurrentIndex(2);
        transport.Play();
    };
    transport.Play();
    EXPECT_EQ(list.rows, (std::vector<std::string>{"/m/b.mp3", "/m/c.mp3"}));
    EXPECT_EQ(transport.CurrentFile(), "/m/c.mp3");
    EXPECT_EQ(device.OpenPath(), "/m/c.mp3");
    EXPECT_EQ(device.Mode(), DeviceMode::Playing);
}

// The nested Play runs while a is starting; the device ends on b, and since both files open, no
// row is removed.
TEST_F(TransportTest, ADoubleClickWhileATrackStartsPlaysTheNewChoiceAfterwards) {
    Playable("/m/a.mp3");
    Playable("/m/b.mp3");
    list.selected = 0;
    face.pendingEvent = [this] {
        list.SetCurrentIndex(1);
        transport.Play();
    };
    transport.Play();
    EXPECT_EQ(device.OpenPath(), "/m/b.mp3");
    EXPECT_EQ(list.rows.size(), 2u);
}

// The balloon throws only after the device reports Playing, so the exception reaches the caller,
// the accepted row stays, and a second Play still reaches the device.
TEST_F(TransportTest, AFailureAfterTheDeviceAcceptedIsRaisedAndRemovesNothing) {
    Playable("/m/a.mp3");
    list.selected = 0;
    face.balloonFails = true;
    EXPECT_THROW(transport.Play(), std::runtime_error);
    EXPECT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(device.Mode(), DeviceMode::Playing);
    // The guard is released: the next play works.
    face.balloonFails = false;
    transport.Play();
    EXPECT_EQ(device.OpenPath(), "/m/a.mp3");
}

// Each refused row is removed until /m/4.mp3 opens; the title "4" is the file name without its
// folder or extension.
TEST_F(TransportTest, ARunOfUnplayableEntriesIsRemovedUntilOnePlays) {
    Unplayable("/m/1.mp3");
    Unplayable("/m/2.mp3");
    Unplayable("/m/3.mp3");
    Playable("/m/4.mp3");
    list.selected = 0;
    transport.Play();
    EXPECT_EQ(list.rows, std::vector<std::string>{"/m/4.mp3"});
    EXPECT_EQ(face.balloons.size(), 4u);  // three refusals and the title
    EXPECT_EQ(face.title, "4");
    EXPECT_EQ(device.Mode(), DeviceMode::Playing);
}

// The silent-output notice comes once for each stretch without sound; after sound returns and is
// lost again, it is told again, whether the play opens a track or resumes one.
TEST_F(TransportTest, PlayingWithoutSoundOutputIsToldOnceUntilTheSoundCameBack) {
    Playable("/m/a.mp3");
    Playable("/m/b.mp3");
    list.selected = 0;
    const std::string told = "没有声音输出|找不到可用的声音设备，现在静音播放；下次播放时会再试。";
    auto play = [&](int row) {
        face.balloons.clear();
        list.selected = row;
        transport.Play();
        return face.balloons;
    };
    device.SetSoundOutput(false);
    // After the title's balloon, so it is the one left showing.
    EXPECT_EQ(play(0), (std::vector<std::string>{"a|Sonari，静听精彩！", told}));
    // Still silent after a, so b shows only its title.
    EXPECT_EQ(play(1), std::vector<std::string>{"b|Sonari，静听精彩！"});
    transport.Pause();
    EXPECT_EQ(play(1), std::vector<std::string>{});  // resume: still silent, told already
    device.SetSoundOutput(true);
    // Sound is back: only the title, and the silent stretch is over.
    EXPECT_EQ(play(0), std::vector<std::string>{"a|Sonari，静听精彩！"});
    device.SetSoundOutput(false);
    transport.Pause();
    // Silent again and resumed: the notice alone, as a resume shows no title balloon.
    EXPECT_EQ(play(0), std::vector<std::string>{told});
    // A dropped file tells it too.
    device.SetLength("/m/c.mp3", 1000);
    transport.Stop();
    device.SetSoundOutput(true);
    // The first drop runs with sound, so no notice is owed; the second, silent, shows the notice
    // and nothing else.
    ASSERT_TRUE(transport.PlayDropped("/m/c.mp3"));
    device.SetSoundOutput(false);
    face.balloons.clear();
    ASSERT_TRUE(transport.PlayDropped("/m/c.mp3"));
    EXPECT_EQ(face.balloons, std::vector<std::string>{told});
}

// Lyrics follow the face's LyricsOn at each Play: with it off nothing loads, with it on the
// playing path is loaded.
TEST_F(TransportTest, LyricsLoadOnlyWithTheBoxTicked) {
    Playable("/m/a.mp3");
    list.selected = 0;
    transport.Play();
    EXPECT_TRUE(face.lyricsLoads.empty());
    face.lyricsOn = true;
    transport.Play();
    EXPECT_EQ(face.lyricsLoads, std::vector<std::string>{"/m/a.mp3"});
}

// With row 1 selected, going on from the selection would pass the last row and stop; b plays
// because the next file is taken from a, the file that ended.
TEST_F(TransportTest, SequentialEndGoesOnFromTheFileThatEndedAndStopsAfterTheLast) {
    Playable("/m/a.mp3");
    Playable("/m/b.mp3");
    list.selected = 0;
    transport.Play();
    list.selected = 1;  // selected meanwhile; the file that ended decides
    device.FinishTrack();
    // The end of the track is handled once the event loop runs, so each FinishTrack is followed by
    // processEvents before checking.
    QCoreApplication::processEvents();
    EXPECT_EQ(device.OpenPath(), "/m/b.mp3");
    // b is the last row, so this end stops playback and sets the stopped texts.
    device.FinishTrack();
    QCoreApplication::processEvents();
    EXPECT_EQ(face.status, "状态:停止 ");
    EXPECT_EQ(face.title, "停止播放");
}

}  // namespace
}  // namespace sonari
