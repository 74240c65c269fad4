// TMediaPlayer on the fake device: which commands ask for notices, the
// rewind at the end of a track, the resume fallback and the raised errors.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "app/media_player.h"
#include "platform/media/fake_media_device.h"

namespace sonari {
namespace {

using Choice = TMediaPlayer::NotifyChoice;

// Notices reach OnNotify through the event queue, so they are delivered only when this runs.
void RunQueuedEvents() {
    QCoreApplication::processEvents();
}

// device is declared before player, so it is built first; player holds on to it from its
// constructor. OnNotify records each result in order. The file name is set but not opened.
struct Player {
    Player() : player(device) {
        player.OnNotify = [this](NotifyResult r) { notices.push_back(r); };
        player.SetFileName("/music/a.mp3");
    }
    FakeMediaDevice device;
    TMediaPlayer player;
    std::vector<NotifyResult> notices;
};

// Open asks for a notice only when set On. Play and Resume ask unless set Off. Pause, Stop and
// Seek ask only when set On. Whatever the choice, the command consumes it, and the pending choice
// returns to None.
TEST(MediaPlayer, PendingNotifyIsTakenUpAndClearedByTheNextCommand) {
    struct Case {
        const char* command;
        Choice choice;
        const char* logged;  // the device call the command made
    };
    const std::vector<Case> cases = {
        {"Open", Choice::None, "Open /music/a.mp3"},
        {"Open", Choice::On, "Open /music/a.mp3 notify"},
        {"Open", Choice::Off, "Open /music/a.mp3"},
        {"Play", Choice::None, "Play notify"},
        {"Play", Choice::On, "Play notify"},
        {"Play", Choice::Off, "Play"},
        {"Resume", Choice::None, "Resume notify"},
        {"Resume", Choice::On, "Resume notify"},
        {"Resume", Choice::Off, "Resume"},
        {"Pause", Choice::None, "Pause"},
        {"Pause", Choice::On, "Pause notify"},
        {"Pause", Choice::Off, "Pause"},
        {"Stop", Choice::None, "Stop"},
        {"Stop", Choice::On, "Stop notify"},
        {"Stop", Choice::Off, "Stop"},
        {"Seek", Choice::None, "Seek 5000"},
        {"Seek", Choice::On, "Seek 5000 notify"},
        {"Seek", Choice::Off, "Seek 5000"},
    };
    for (const Case& c : cases) {
        // The choice appears in the trace as its number.
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(static_cast<int>(c.choice)));
        Player p;
        p.player.Open();
        // Pausing the device directly makes Resume a valid command. Clearing the log makes back()
        // the command's own call.
        ASSERT_TRUE(p.device.Pause(false).ok());  // so Resume is taken
        p.device.ClearLog();
        if (c.choice != Choice::None)
            p.player.SetNotify(c.choice == Choice::On);
        const std::string command = c.command;
        if (command == "Open")
            p.player.Open();
        if (command == "Play")
            p.player.Play();
        if (command == "Resume")
            p.player.Resume();
        if (command == "Pause")
            p.player.Pause();
        if (command == "Stop")
            p.player.Stop();
        if (command == "Seek")
            p.player.Seek(5000);
        ASSERT_FALSE(p.device.Log().empty());
        EXPECT_EQ(p.device.Log().back(), c.logged);
        EXPECT_EQ(p.player.PendingNotify(), Choice::None);
    }
}

TEST(MediaPlayer, CommandsWithoutAnOpenDeviceRaiseNoMciDeviceOpen) {
    // Every command listed throws the fixed text without reaching the device, so the log stays
    // empty. The pending choice set beforehand is left unconsumed.
    Player p;
    p.player.SetNotify(true);
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"Close", [&] { p.player.Close(); }},   {"Play", [&] { p.player.Play(); }},
        {"Pause", [&] { p.player.Pause(); }},   {"Resume", [&] { p.player.Resume(); }},
        {"Stop", [&] { p.player.Stop(); }},     {"Seek", [&] { p.player.Seek(0); }},
        {"Length", [&] { p.player.Length(); }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        try {
            run();
            ADD_FAILURE() << "no error raised";
        } catch (const MediaPlayerError& e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
        }
    }
    EXPECT_TRUE(p.device.Log().empty());
    EXPECT_EQ(p.player.PendingNotify(), Choice::On);  // nothing took it up
    // Position and Mode do not check.
    EXPECT_EQ(p.player.Position(), 0);
    EXPECT_EQ(p.player.Mode(), DeviceMode::NotReady);
}

TEST(MediaPlayer, AFailedOpenRaisesTheDevicesText) {
    Player p;
    // FailOpen scripts a refusal for that path only, so the first Open of a.mp3 succeeds. Opening
    // the bad file raises the device's text word for word and leaves the earlier file closed.
    p.device.FailOpen("/music/bad.mp3", "The file \"bad.mp3\" is not an audio file.");
    p.player.Open();
    p.player.SetFileName("/music/bad.mp3");
    try {
        p.player.Open();
        ADD_FAILURE() << "no error raised";
    } catch (const MediaPlayerError& e) {
        EXPECT_STREQ(e.what(), "The file \"bad.mp3\" is not an audio file.");
    }
    EXPECT_EQ(p.player.Mode(), DeviceMode::NotReady);  // the previous file is closed
}

TEST(MediaPlayer, PlayAtTheEndRewindsFirst) {
    Player p;
    p.player.Open();
    p.player.Play();
    // FinishTrack puts the position at the length. Play from there first seeks to 0, then plays,
    // asking for a notice by default.
    p.device.FinishTrack();
    ASSERT_EQ(p.player.Position(), p.player.Length());
    p.device.ClearLog();
    p.player.Play();
    EXPECT_EQ(p.device.Log(), (std::vector<std::string>{"Seek 0", "Play notify"}));
    EXPECT_EQ(p.player.Position(), 0);

    // Anywhere else Play goes on from where the device stands.
    p.device.SetPosition(1000);
    // Stopped at 1000 ms, Play carries on from 1000 with no seek.
    ASSERT_TRUE(p.device.Stop(false).ok());
    p.device.ClearLog();
    p.player.Play();
    EXPECT_EQ(p.device.Log(), (std::vector<std::string>{"Play notify"}));
    EXPECT_EQ(p.player.Position(), 1000);
}

TEST(MediaPlayer, ResumeFallsBackToPlayWhenTheDeviceRefuses) {
    // Each round opens, then resumes a stopped device. The refused Resume is followed by Play with
    // the same notify choice, and the device ends up playing.
    for (const bool notify : {true, false}) {
        SCOPED_TRACE(notify);
        Player p;
        p.player.Open();
        p.device.ClearLog();
        p.player.SetNotify(notify);
        p.player.Resume();  // a stopped device refuses to resume
        const std::string suffix = notify ? " notify" : "";
        EXPECT_EQ(p.device.Log(), (std::vector<std::string>{"Resume" + suffix, "Play" + suffix}));
        EXPECT_EQ(p.player.Mode(), DeviceMode::Playing);
    }
}

TEST(MediaPlayer, ARefusedSeekIsNotRaisedAndKeepsThePosition) {
    Player p;
    p.player.Open();
    p.device.SetPosition(7000);
    // Seeking 2000 ms past the end or to -2000 is refused by the device. Nothing is thrown, the
    // position stays at 7000, and the device keeps the error text.
    EXPECT_NO_THROW(p.player.Seek(p.player.Length() + 2000));
    EXPECT_NO_THROW(p.player.Seek(-2000));
    EXPECT_EQ(p.player.Position(), 7000);
    EXPECT_FALSE(p.device.LastError().empty());
}

TEST(MediaPlayer, OnNotifyRunsForEveryNoticeAfterTheCommand) {
    // Play at 920 waits for a notice. Stop, asked to notify, supersedes it and then completes,
    // giving Superseded then Successful. Play at 923 is left waiting.
    Player p;
    p.player.Open();
    p.player.Play();  // pending
    p.player.SetNotify(true);
    p.player.Stop();  // supersedes it, then completes
    p.player.Play();
    EXPECT_TRUE(p.notices.empty());  // queued, not inside the commands
    RunQueuedEvents();
    EXPECT_EQ(p.notices,
              (std::vector<NotifyResult>{NotifyResult::Superseded, NotifyResult::Successful}));
    p.notices.clear();

    // FinishTrack completes that waiting Play, giving Successful, and the refused Seek with notify
    // gives Failed.
    p.device.FinishTrack();
    p.player.SetNotify(true);
    p.player.Seek(-1);  // refused
    RunQueuedEvents();
    EXPECT_EQ(p.notices,
              (std::vector<NotifyResult>{NotifyResult::Successful, NotifyResult::Failed}));
    p.notices.clear();

    // Pause without a notice aborts the waiting Play, giving Aborted.
    p.player.Play();
    p.player.Pause();  // interrupts the play without asking
    RunQueuedEvents();
    EXPECT_EQ(p.notices, std::vector<NotifyResult>{NotifyResult::Aborted});
}

}  // namespace
}  // namespace sonari
