// The real playback device: FFmpeg on the fixtures, SDL's dummy driver
// (set by the test environment), its disk driver where a test checks the
// samples that reached the output, and the silent output when SDL has no
// device at all.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "media_test_util.h"
#include "platform/media_device.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

using test::MediaFixture;
using test::PumpFor;
using test::PumpUntil;

// A device with its notices collected.
struct Device {
    Device() : device(CreateMediaDevice()) {
        device->SetNotifyHandler([this](NotifyResult r) { notices.push_back(r); });
    }
    MediaDevice* operator->() const { return device.get(); }
    std::unique_ptr<MediaDevice> device;
    std::vector<NotifyResult> notices;
};

class OpenFormat : public ::testing::TestWithParam<const char*> {};

TEST_P(OpenFormat, OpensStoppedAtZeroWithTheLengthOfTheTrack) {
    Device d;
    const DeviceStatus status = d->Open(MediaFixture(GetParam()), false);
    ASSERT_TRUE(status.ok()) << status.error;
    EXPECT_TRUE(d->IsOpen());
    EXPECT_EQ(d->Mode(), DeviceMode::Stopped);
    EXPECT_EQ(d->PositionMs(), 0);
    EXPECT_NEAR(static_cast<double>(d->LengthMs()), 3000.0, 30.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, OpenFormat,
                         ::testing::Values("tone.mp3", "tone.mp2", "tone.wma", "tone.wav"));

TEST(MediaDevice, BadFilesFailAtOpenWithASentence) {
    test::TempDir dir;
    struct Case {
        std::string path;
        const char* says;
    };
    const std::vector<Case> cases = {
        {dir.File("missing.mp3"), "does not exist"},
        {dir.path().string(), "is a folder"},
        {MediaFixture("empty.mp3"), "is empty"},
        {MediaFixture("text.mp3"), "not an audio file"},
        {MediaFixture("truncated.mp3"), "\"truncated.mp3\""},
        {MediaFixture("random.wma"), "\"random.wma\""},
        {"", "does not exist"},
    };
    Device d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A good file first: a failed open leaves nothing open.
        ASSERT_TRUE(d->Open(MediaFixture("tone.wav"), false).ok());
        const DeviceStatus status = d->Open(c.path, false);
        EXPECT_FALSE(status.ok());
        EXPECT_NE(status.error.find(c.says), std::string::npos) << status.error;
        EXPECT_EQ(d->LastError(), status.error);
        EXPECT_FALSE(d->IsOpen());
        EXPECT_EQ(d->Mode(), DeviceMode::NotReady);
        EXPECT_EQ(d->LengthMs(), 0);
        EXPECT_FALSE(d->Play(false).ok());
    }
}

TEST(MediaDevice, PositionFollowsRealTimeAndStopsWithPause) {
    Device d;
    ASSERT_TRUE(d->Open(MediaFixture("tone.mp3"), false).ok());
    QElapsedTimer clock;
    ASSERT_TRUE(d->Play(false).ok());
    clock.start();
    EXPECT_EQ(d->Mode(), DeviceMode::Playing);
    // The position moves on and never runs ahead of real time. (How far it
    // may lag depends on the machine's load; that is no fault.)
    ASSERT_TRUE(PumpUntil([&] { return d->PositionMs() >= 300; }, 5000));
    EXPECT_LE(d->PositionMs(), clock.elapsed() + 30);

    ASSERT_TRUE(d->Pause(false).ok());
    EXPECT_EQ(d->Mode(), DeviceMode::Paused);
    const std::int64_t paused = d->PositionMs();
    PumpFor(100);
    EXPECT_EQ(d->PositionMs(), paused);

    ASSERT_TRUE(d->Resume(false).ok());
    EXPECT_EQ(d->Mode(), DeviceMode::Playing);
    EXPECT_TRUE(PumpUntil([&] { return d->PositionMs() > paused + 50; }, 5000));

    // Stop keeps the file and the position; play goes on from there.
    ASSERT_TRUE(d->Stop(false).ok());
    const std::int64_t stopped = d->PositionMs();
    EXPECT_EQ(d->Mode(), DeviceMode::Stopped);
    EXPECT_TRUE(d->IsOpen());
    EXPECT_FALSE(d->Resume(false).ok());  // only a paused device resumes
    ASSERT_TRUE(d->Play(false).ok());
    PumpFor(100);
    EXPECT_GE(d->PositionMs(), stopped);
    EXPECT_TRUE(d.notices.empty());
}

TEST(MediaDevice, SeekMovesThePositionAndStops) {
    Device d;
    ASSERT_TRUE(d->Open(MediaFixture("tone.wma"), false).ok());
    ASSERT_TRUE(d->Play(false).ok());
    PumpFor(50);
    ASSERT_TRUE(d->Seek(2000, false).ok());
    EXPECT_EQ(d->Mode(), DeviceMode::Stopped);
    EXPECT_EQ(d->PositionMs(), 2000);
    QElapsedTimer clock;
    ASSERT_TRUE(d->Play(false).ok());
    clock.start();
    PumpFor(100);
    EXPECT_GE(d->PositionMs(), 2000);
    EXPECT_LE(d->PositionMs(), 2000 + clock.elapsed() + 30);

    // Outside the track: refused, recorded, nothing changes.
    for (std::int64_t ms : {std::int64_t{-1}, d->LengthMs() + 1}) {
        const std::int64_t before = d->PositionMs();
        const DeviceStatus status = d->Seek(ms, false);
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(d->LastError(), status.error);
        EXPECT_EQ(d->Mode(), DeviceMode::Playing);
        EXPECT_GE(d->PositionMs(), before);
    }
}

class EndOfTrack : public ::testing::TestWithParam<const char*> {};

TEST_P(EndOfTrack, GivesOneSuccessfulNoticeAndStopsAtTheLength) {
    Device d;
    ASSERT_TRUE(d->Open(MediaFixture(GetParam()), false).ok());
    ASSERT_TRUE(d->Seek(d->LengthMs() - 200, false).ok());
    ASSERT_TRUE(d->Play(true).ok());
    ASSERT_TRUE(PumpUntil([&] { return !d.notices.empty(); }, 3000));
    PumpFor(100);
    EXPECT_EQ(d.notices, std::vector<NotifyResult>{NotifyResult::Successful});
    EXPECT_EQ(d->Mode(), DeviceMode::Stopped);
    EXPECT_EQ(d->PositionMs(), d->LengthMs());

    // Playing at the end ends at once.
    ASSERT_TRUE(d->Play(true).ok());
    ASSERT_TRUE(PumpUntil([&] { return d.notices.size() == 2; }, 1000));
    EXPECT_EQ(d.notices.back(), NotifyResult::Successful);
    EXPECT_EQ(d->PositionMs(), d->LengthMs());
}

INSTANTIATE_TEST_SUITE_P(Formats, EndOfTrack,
                         ::testing::Values("tone.mp3", "tone.mp2", "tone.wma", "tone.wav"));

// A cut file's header promises 3 s; decoding ends after about 1.2 s. The
// length then becomes what was decoded, and the end notice comes with the
// position at that length (it used to jump to the promised 3 s).
TEST(MediaDevice, ACutFileEndsAtWhatWasDecodedWithPositionAndLengthAgreeing) {
    Device d;
    ASSERT_TRUE(d->Open(MediaFixture("cut.mp3"), false).ok());
    EXPECT_NEAR(static_cast<double>(d->LengthMs()), 3000.0, 50.0);
    ASSERT_TRUE(d->Seek(800, false).ok());
    ASSERT_TRUE(d->Play(true).ok());
    ASSERT_TRUE(PumpUntil([&] { return !d.notices.empty(); }, 5000));
    EXPECT_EQ(d.notices, std::vector<NotifyResult>{NotifyResult::Successful});
    EXPECT_EQ(d->Mode(), DeviceMode::Stopped);
    EXPECT_NEAR(static_cast<double>(d->LengthMs()), 1200.0, 250.0);
    EXPECT_EQ(d->PositionMs(), d->LengthMs());
    // The length stays what was decoded: a seek beyond it is refused.
    EXPECT_FALSE(d->Seek(2500, false).ok());
    ASSERT_TRUE(d->Seek(100, false).ok());
    EXPECT_NEAR(static_cast<double>(d->LengthMs()), 1200.0, 250.0);
}

TEST(MediaDevice, NoticesFollowTheRules) {
    Device d;
    ASSERT_TRUE(d->Open(MediaFixture("tone.mp3"), true).ok());
    ASSERT_TRUE(d->Play(true).ok());
    EXPECT_TRUE(d.notices.empty()) << "notices are queued, never delivered inside a command";
    PumpFor(20);
    ASSERT_EQ(d.notices, std::vector<NotifyResult>{NotifyResult::Successful});  // the open
    d.notices.clear();

    auto expect = [&](const std::vector<NotifyResult>& want) {
        PumpFor(20);
        EXPECT_EQ(d.notices, want);
        d.notices.clear();
    };
    ASSERT_TRUE(d->Play(true).ok());  // supersedes the first play
    expect({NotifyResult::Superseded});
    ASSERT_TRUE(d->Play(false).ok());  // a silent play leaves the pending one alone
    expect({});
    EXPECT_FALSE(d->Seek(99999, true).ok());  // refused: fails, the play goes on
    expect({NotifyResult::Failed});
    ASSERT_TRUE(d->Stop(false).ok());  // interrupts without asking
    expect({NotifyResult::Aborted});
    ASSERT_TRUE(d->Play(true).ok());
    ASSERT_TRUE(d->Pause(true).ok());  // interrupts asking for its own
    expect({NotifyResult::Superseded, NotifyResult::Successful});
    ASSERT_TRUE(d->Resume(true).ok());
    ASSERT_TRUE(d->Seek(100, false).ok());
    expect({NotifyResult::Aborted});
    ASSERT_TRUE(d->Play(true).ok());
    d->Close();
    expect({NotifyResult::Aborted});
    EXPECT_FALSE(d->Play(true).ok());
    expect({NotifyResult::Failed});
}

TEST(MediaDevice, AStaleEndOfTrackIsIgnored) {
    Device d;
    ASSERT_TRUE(d->Open(MediaFixture("tone.wav"), false).ok());
    ASSERT_TRUE(d->Seek(d->LengthMs() - 50, false).ok());
    ASSERT_TRUE(d->Play(true).ok());
    // Let the track run out without running the event loop, so the end is
    // queued; a seek then makes it stale.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(d->Seek(1000, false).ok());
    PumpFor(100);
    EXPECT_EQ(d.notices, std::vector<NotifyResult>{NotifyResult::Aborted});
    EXPECT_EQ(d->PositionMs(), 1000);
    EXPECT_EQ(d->Mode(), DeviceMode::Stopped);
}

// Plays `file` through SDL's disk driver for a moment and returns the
// stereo samples written.
std::vector<std::int16_t> PlayToDisk(const std::string& file, std::uint32_t volume) {
    test::TempDir dir;
    const std::string out = dir.File("out.raw");
    {
        test::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        test::ScopedEnv target("SDL_DISKAUDIOFILE", out);
        Device d;
        d->SetVolume(volume);
        EXPECT_EQ(d->Volume(), volume);
        EXPECT_TRUE(d->Open(file, false).ok());
        EXPECT_TRUE(d->Play(false).ok());
        PumpFor(200);
    }
    const std::string bytes = test::ReadAll(out);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

double Peak(const std::vector<std::int16_t>& samples, std::size_t channel) {
    int peak = 0;
    for (std::size_t i = channel; i < samples.size(); i += 2) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

TEST(MediaDevice, PlayingLeavesTheTerminationSignalsToTheProgram) {
    // The player must still end when the session sends SIGTERM or SIGINT.
    Device d;
    ASSERT_TRUE(d->Open(MediaFixture("tone.mp3"), false).ok());
    ASSERT_TRUE(d->Play(false).ok());
    for (int sig : {SIGTERM, SIGINT}) {
        struct sigaction current {};
        ASSERT_EQ(sigaction(sig, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << "signal " << sig;
    }
}

TEST(MediaDevice, VolumeIsAGainPerChannelOnTheOutput) {
    const auto full = PlayToDisk(MediaFixture("tone.mp3"), 0xFFFFFFFFu);
    ASSERT_GT(full.size(), 4096u);
    EXPECT_GT(Peak(full, 0), 3000);  // the tones peak at 1/8 of full scale
    EXPECT_GT(Peak(full, 1), 3000);

    // Left (low 16 bits) silent, right at half.
    const auto muted = PlayToDisk(MediaFixture("tone.mp3"), 0x7FFF0000u);
    ASSERT_GT(muted.size(), 4096u);
    EXPECT_EQ(Peak(muted, 0), 0);
    EXPECT_NEAR(Peak(muted, 1), Peak(full, 1) / 2, Peak(full, 1) * 0.05);
}

TEST(MediaDevice, PlaysOnASilentClockWithoutAnyAudioDeviceAndSaysSo) {
    auto driver = std::make_unique<test::ScopedEnv>("SDL_AUDIODRIVER", "no-such-driver");
    Device d;
    EXPECT_TRUE(d->HasSoundOutput());  // nothing tried yet
    ASSERT_TRUE(d->Open(MediaFixture("tone.mp2"), false).ok());
    ASSERT_TRUE(d->Seek(2600, false).ok());
    ASSERT_TRUE(d->Play(true).ok());
    EXPECT_FALSE(d->HasSoundOutput());
    PumpFor(150);
    EXPECT_GT(d->PositionMs(), 2650);
    ASSERT_TRUE(PumpUntil([&] { return !d.notices.empty(); }, 3000));
    EXPECT_EQ(d.notices, std::vector<NotifyResult>{NotifyResult::Successful});
    EXPECT_EQ(d->PositionMs(), d->LengthMs());

    // A sound output that appears later is used from the next play on.
    driver.reset();  // back to the test's dummy driver
    ASSERT_TRUE(d->Seek(2800, false).ok());
    ASSERT_TRUE(d->Play(true).ok());
    EXPECT_TRUE(d->HasSoundOutput());
    ASSERT_TRUE(PumpUntil([&] { return d.notices.size() == 2; }, 3000));
    EXPECT_EQ(d.notices.back(), NotifyResult::Successful);
    EXPECT_EQ(d->PositionMs(), d->LengthMs());
}

}  // namespace
}  // namespace sonari
