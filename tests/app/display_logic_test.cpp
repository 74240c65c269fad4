// The display rules without a window: times, the scrolling title's cycle and
// step, the clock line, the tray tip, the seek hint, seeking and volume.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <string>

#include "app/clock_line.h"
#include "app/scroll_title.h"
#include "app/seek_control.h"
#include "app/status_display.h"
#include "app/time_text.h"
#include "app/tray_text.h"
#include "app/volume_control.h"
#include "platform/codepage.h"
#include "support/text_repeat.h"

namespace sonari {
namespace {

using test::Repeat;

// Minutes are the whole seconds divided by 60, with no cap, padded to two digits: 6005 s is 100
// min 5 s and shows 100:05. A negative time shows 00:00.
TEST(TimeTexts, MinutesSecondsNeverOverrunAndLengthTextHasThreeSpaces) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00"},     {187, "03:07"}, {5999, "99:59"}, {6000, "100:00"},
                 {6005, "100:05"}, {-3, "00:00"},  {59, "00:59"},   {600000, "10000:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(MinutesSeconds(c.seconds), c.text) << c.seconds;
    // The length text is the same format followed by three spaces, so 187 s gives 03:07 and the
    // padding.
    EXPECT_EQ(LengthTextOf(187), "03:07   ");
}

// The text is chosen by tick % 64: length, title, artist and album, each for 16 ticks and each
// with its Chinese prefix. The counter grows by one on each call.
TEST(ScrollTitleCycle, FourTextsEachSixteenTicksAndTheCounterNeverRestarts) {
    int counter = 0;
    const ScrollTexts texts{"03:07   ", "Song", "Singer", "Album"};
    std::string shown;
    for (int tick = 0; tick < 130; ++tick) {
        shown = ScrollTitleTick(shown, counter, texts);
        const int k = tick % 64;
        const char* expected = k < 16   ? "长度:03:07   "
                               : k < 32 ? "歌曲:Song"
                               : k < 48 ? "歌手:Singer"
                                        : "专辑:Album";
        ASSERT_EQ(shown, expected) << "tick " << tick;
    }
    EXPECT_EQ(counter, 130);

    // A new track does not restart the cycle: the next text follows the counter.
    const ScrollTexts next{"04:00   ", "Other", "", ""};
    // These fourteen ticks, counter 130 to 143, fall inside the length phase, which began at 128
    // with the old texts.
    for (int tick = 130; tick < 144; ++tick)
        shown = ScrollTitleTick(shown, counter, next);
    EXPECT_EQ(shown, "长度:03:07   ") << "not replaced before its tick";
    // Counter 144 is a multiple of 16, so the phase changes and the new title is read.
    shown = ScrollTitleTick(shown, counter, next);
    EXPECT_EQ(shown, "歌曲:Other");
    // Sixteen more ticks reach counter 160, and 160 % 64 = 32 is the artist phase, whose text here
    // is empty.
    for (int tick = 145; tick <= 160; ++tick)
        shown = ScrollTitleTick(shown, counter, next);
    EXPECT_EQ(shown, "歌手:") << "an empty tag shows only its prefix";
}

TEST(ScrollTitleCycle, CounterWrapsWithoutLeavingItsPhase) {
    const ScrollTexts texts{"03:07   ", "Song", "Singer", "Album"};
    // The tick at kCounterWrap - 1 returns the counter to 0 and keeps the album text. The tick at
    // 0 starts the length phase, so the wrap keeps the 16-tick phases aligned.
    int counter = scroll_title::kCounterWrap - 1;
    EXPECT_EQ(ScrollTitleTick("专辑:Album", counter, texts), "专辑:Album");
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(ScrollTitleTick("专辑:Album", counter, texts), "长度:03:07   ");
}

// Lengths are counted in code page 936 bytes, two per Chinese character. 歌曲:Hello is 4 + 1 + 5 =
// 10 bytes and stays. 歌曲:月亮代表我的心 is 5 + 14 = 19 bytes, so it loses its first character whole,
// followed by a space and more of the text.
TEST(ScrollTitleStep, MovesOneCharacterPastEighteenBytes) {
    struct Case {
        std::string text;
        std::string next;
    } cases[] = {
        // Exactly 18 bytes stay; one more scrolls.
        {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR"},
        {"ABCDEFGHIJKLMNOPQRS", "BCDEFGHIJKLMNOPQRS ABCDEFGHIJKLMNOPQR"},
        // Nine Chinese characters are 18 bytes; ten are 20 and scroll whole.
        {Repeat("歌", 9), Repeat("歌", 9)},
        {"一二三四五六七八九十", "二三四五六七八九十 一二三四五六七八九十"},
        // Bytes decide, characters are moved: prefix and title together.
        {"歌曲:月亮代表我的心", "曲:月亮代表我的心 歌曲:月亮代表我的心"},
        {"歌曲:Hello", "歌曲:Hello"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollStep(c.text), c.next) << c.text;
}

TEST(ScrollTitleStep, TheEndComesRoundAfterASpace) {
    std::string text = "ABCDEFGHIJKLMNOPQRST";
    for (int i = 0; i < 20; ++i)
        text = ScrollStep(text);
    // Twenty steps use up the twenty original characters, so the joining space reaches the front.
    EXPECT_EQ(text.substr(0, 19), " ABCDEFGHIJKLMNOPQR");
}

TEST(ScrollTitleStep, GrowthIsBoundedWhenNoCycleTextReplacesIt) {
    std::string text = "歌曲:" + Repeat("很长的歌名", 6);
    std::string previous;
    for (int i = 0; i < 2000; ++i) {
        previous = text;
        text = ScrollStep(text);
        // toUcs4 counts characters rather than bytes, so kMaxChars bounds the length however often
        // the text is stepped.
        ASSERT_LE(static_cast<std::size_t>(QString::fromStdString(text).toUcs4().size()),
                  scroll_title::kMaxChars);
    }
    // Still moving: the front is the previous text without its first character.
    const std::string front = QString::fromStdString(previous).mid(1).left(20).toStdString();
    EXPECT_EQ(text.substr(0, front.size()), front);
}

// Sunday is 星期天, and 2000-02-29 checks the weekday of a leap day.
TEST(ClockLine, DateWeekdaySundayFirstAndTime) {
    struct Case {
        int y, mo, d, h, mi, s;
        const char* line;
    } cases[] = {
        {2026, 12, 6, 10, 24, 34, "2026-12-06 星期天 10:24:34"},
        {2026, 12, 7, 0, 0, 9, "2026-12-07 星期一 00:00:09"},
        {2026, 12, 12, 23, 59, 59, "2026-12-12 星期六 23:59:59"},
        {2000, 2, 29, 12, 0, 0, "2000-02-29 星期二 12:00:00"},
        {2025, 1, 1, 8, 5, 0, "2025-01-01 星期三 08:05:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockLine(c.y, c.mo, c.d, c.h, c.mi, c.s), c.line);
    // Every field has a fixed width, so the live line has the same 26 bytes as the fixed one: 10
    // for the date, 6 for the weekday, 8 for the time and two spaces.
    EXPECT_EQ(Cp936Length(ClockLineNow()), Cp936Length(cases[0].line));
}

// Without a title the tip is 26 bytes: the carriage return plus the 25-byte motto. Eighteen
// Chinese characters make 36 + 26 = 62 bytes and replace the current tip, while 19 make 64 and do
// not. Likewise 37 letters make 63 and replace it, while 38 make 64 and do not.
TEST(TrayTip, TitleCrAndMottoAppliedOnlyBelowSixtyFourBytes) {
    EXPECT_EQ(TrayTipFor("Song"), "Song\r  ~Sonari,享受音乐盛宴~  ");
    const QString current = QStringLiteral("Sonari，静听精彩！");
    // The tip without title is 26 bytes: 18 Chinese characters still fit,
    // 19 reach 64 and leave the previous tip.
    EXPECT_TRUE(ShouldChangeTip(QString::fromStdString(TrayTipFor(Repeat("歌", 18))), current));
    EXPECT_FALSE(ShouldChangeTip(QString::fromStdString(TrayTipFor(Repeat("歌", 19))), current));
    EXPECT_FALSE(ShouldChangeTip(QString::fromStdString(TrayTipFor(Repeat("a", 38))), current));
    EXPECT_TRUE(ShouldChangeTip(QString::fromStdString(TrayTipFor(Repeat("a", 37))), current));
}

TEST(SeekHoverHint, JumpToTheTime) {
    EXPECT_EQ(SeekHoverHint(0), "跳至00:00");
    EXPECT_EQ(SeekHoverHint(187), "跳至03:07");
    EXPECT_EQ(SeekHoverHint(6005), "跳至100:05");
}

// Not ready and open give an empty result rather than captions.
TEST(PlayMenuState, CaptionsFollowTheDeviceMode) {
    EXPECT_EQ(PlayMenuStateFor(DeviceMode::Playing)->n17Caption, "暂停");
    EXPECT_TRUE(PlayMenuStateFor(DeviceMode::Playing)->n18Enabled);
    EXPECT_EQ(PlayMenuStateFor(DeviceMode::Paused)->n17Caption, "播放");
    EXPECT_TRUE(PlayMenuStateFor(DeviceMode::Paused)->n18Enabled);
    EXPECT_EQ(PlayMenuStateFor(DeviceMode::Stopped)->n17Caption, "播放");
    EXPECT_FALSE(PlayMenuStateFor(DeviceMode::Stopped)->n18Enabled);
    EXPECT_FALSE(PlayMenuStateFor(DeviceMode::NotReady));
    EXPECT_FALSE(PlayMenuStateFor(DeviceMode::Open));
}

// A seek goes to the bar's second times 1000, and only for a user move while playing or open. It
// is skipped when the bar already shows the device's second: 5999 ms is second 5, so bar 5 does
// not seek. userSeek ends false in every case.
TEST(TrackBar1Seek, ProgramUpdatesNeverSeekUserMovesSeekOnlyWhilePlaying) {
    struct Case {
        const char* what;
        bool program;
        int bar;
        std::int64_t deviceMs;
        DeviceMode mode;
        std::optional<std::int64_t> seek;
    } cases[] = {
        {"timer puts bar on device second", true, 5, 5400, DeviceMode::Playing, std::nullopt},
        {"timer while device crossed a second", true, 5, 6001, DeviceMode::Playing, std::nullopt},
        {"user drag while playing", false, 30, 5400, DeviceMode::Playing, 30000},
        {"user drag on an open device", false, 30, 0, DeviceMode::Open, 30000},
        {"user drag while paused", false, 30, 5400, DeviceMode::Paused, std::nullopt},
        {"user drag while stopped", false, 30, 5400, DeviceMode::Stopped, std::nullopt},
        {"user move within the device second", false, 5, 5999, DeviceMode::Playing, std::nullopt},
    };
    for (const Case& c : cases) {
        bool userSeek = false;
        EXPECT_EQ(TrackBar1Seek(userSeek, c.program, c.bar, c.deviceMs, c.mode), c.seek) << c.what;
        EXPECT_FALSE(userSeek) << c.what;
    }
    // A flag already set seeks even to the device's own second.
    bool userSeek = true;
    // A set userSeek flag forces the seek even though 5400 ms is already second 5.
    EXPECT_EQ(TrackBar1Seek(userSeek, false, 5, 5400, DeviceMode::Playing), 5000);
}

TEST(Volume, StepsClampAndPackBothChannels) {
    int position = 0;
    // One step is 60 here: 240 + 60 clamps to 255, and 30 - 60 clamps to 0.
    const int ups[] = {60, 120, 180, 240, 255, 255};
    for (int expected : ups) {
        position = VolumeAfterStep(position, kVolumeStep);
        EXPECT_EQ(position, expected);
    }
    EXPECT_EQ(VolumeAfterStep(30, -kVolumeStep), 0);
    // Each channel holds the position times 256 in its own 16-bit half: 100 is 0x64, giving 0x6400
    // twice. 900 is clamped to 255 first.
    EXPECT_EQ(PackedVolume(100), 0x64006400u);
    EXPECT_EQ(PackedVolume(255), 0xFF00FF00u);
    EXPECT_EQ(PackedVolume(0), 0u);
    EXPECT_EQ(PackedVolume(900), 0xFF00FF00u);
}

// ToggleMute takes only the muted state, so unmuting returns the full packed volume 0xFF00FF00
// rather than any slider level.
TEST(Volume, MuteSilencesAndUnmuteGivesFullVolume) {
    const MuteEffect on = ToggleMute(false);
    EXPECT_TRUE(on.muted);
    EXPECT_EQ(on.caption, "取消静音");
    EXPECT_FALSE(on.volumeControlsEnabled);
    EXPECT_EQ(on.deviceVolume, 0u);
    const MuteEffect off = ToggleMute(true);
    EXPECT_FALSE(off.muted);
    EXPECT_EQ(off.caption, "静音");
    EXPECT_TRUE(off.volumeControlsEnabled);
    EXPECT_EQ(off.deviceVolume, 0xFF00FF00u);
}

}  // namespace
}  // namespace sonari
