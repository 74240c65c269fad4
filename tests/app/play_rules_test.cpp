// Transport rules without a window: previous/next choice, end of track,
// random picks, time texts and the version label table.
#include <gtest/gtest.h>

#include <set>

#include "app/os_version.h"
#include "app/play_rules.h"
#include "app/time_text.h"

namespace sonari {
namespace {

// Index −1 means nothing is selected; both steps give no result, whether or not a track is active.
TEST(StepRules, NothingSelectedDoesNothing) {
    RandomSource random;
    for (bool active : {false, true}) {
        EXPECT_FALSE(PreviousStep(-1, 5, active, PlayMode::Sequential, random));
        EXPECT_FALSE(NextStep(-1, 5, active, PlayMode::Sequential, random));
    }
}

// When nothing is playing, a step moves the selection by one with play false, ignores the Random
// mode, and gives nothing at either end (Next at 4 of 5, Previous at 0).
TEST(StepRules, StoppedMovesSelectionOnlyAndStopsAtTheEnds) {
    RandomSource random;
    EXPECT_FALSE(NextStep(4, 5, false, PlayMode::Random, random));
    EXPECT_FALSE(PreviousStep(0, 5, false, PlayMode::Random, random));
    auto next = NextStep(2, 5, false, PlayMode::Random, random);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->index, 3);
    EXPECT_FALSE(next->play);
    auto prev = PreviousStep(2, 5, false, PlayMode::Random, random);
    ASSERT_TRUE(prev);
    EXPECT_EQ(prev->index, 1);
}

// While playing, Next from the last of 5 wraps to 0 and Previous from 0 wraps to 4, with play set,
// in each of the five modes.
TEST(StepRules, PlayingWrapsAtTheEndsInEveryMode) {
    for (auto mode : {PlayMode::Sequential, PlayMode::RepeatOne, PlayMode::ReplayOne,
                      PlayMode::Random, PlayMode::RepeatList}) {
        RandomSource random;
        auto next = NextStep(4, 5, true, mode, random);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->index, 0);
        EXPECT_TRUE(next->play);
        auto prev = PreviousStep(0, 5, true, mode, random);
        ASSERT_TRUE(prev);
        EXPECT_EQ(prev->index, 4);
    }
}

// With 4 entries, a random step always picks an index below 3 across 200 draws.
TEST(StepRules, RandomStepNeverPicksTheLastEntry) {
    RandomSource random;
    for (int i = 0; i < 200; ++i) {
        auto next = NextStep(1, 4, true, PlayMode::Random, random);
        ASSERT_TRUE(next);
        EXPECT_LT(next->index, 3);
    }
}

TEST(RandomSource, SameSequenceEveryRunUntilReseeded) {
    // Two fresh sources give equal draws, so every source starts from the same seed.
    RandomSource a, b;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.RandomBelow(1000), b.RandomBelow(1000));
    // A bound of zero or below gives 0 instead of failing.
    EXPECT_EQ(a.RandomBelow(0), 0);
    EXPECT_EQ(a.RandomBelow(-1), 0);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(a.RandomBelow(4));
    // 500 draws below 4 cover all of 0 to 3.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(EndOfTrack, TableOfModes) {
    using A = EndOfTrack::Action;
    struct Row {
        PlayMode mode;
        int found, count;
        A action;
        int index;
    } rows[] = {
        {PlayMode::Sequential, 1, 3, A::PlayIndex, 2},
        {PlayMode::Sequential, 2, 3, A::StopAtEnd, -1},
        {PlayMode::Sequential, -1, 3, A::PlayIndex, 0},  // deleted, nothing selected
        {PlayMode::RepeatList, 2, 3, A::PlayIndex, 0},
        {PlayMode::RepeatList, 0, 3, A::PlayIndex, 1},
        {PlayMode::RepeatOne, 1, 3, A::Replay, -1},
        {PlayMode::ReplayOne, 1, 3, A::Replay, -1},
        {PlayMode::Random, 0, 1, A::PlayIndex, 0},  // one entry replays
    };
    // Each row gets a fresh source, so the Random row does not depend on draws made by earlier
    // rows.
    for (const auto& r : rows) {
        RandomSource random;
        auto e = ChooseAfterEnd(r.mode, r.found, r.count, random);
        EXPECT_EQ(e.action, r.action) << static_cast<int>(r.mode) << " " << r.found;
        if (r.action == A::PlayIndex) {
            EXPECT_EQ(e.index, r.index);
        }
    }
    RandomSource random;
    // Only RepeatOne asks for a replay notice; ReplayOne replays silently.
    EXPECT_TRUE(ChooseAfterEnd(PlayMode::RepeatOne, 0, 2, random).notifyReplay);
    EXPECT_FALSE(ChooseAfterEnd(PlayMode::ReplayOne, 0, 2, random).notifyReplay);
    for (int i = 0; i < 100; ++i) {
        // With 5 entries, a random pick after the end stays below 4, like the random step.
        EXPECT_LT(ChooseAfterEnd(PlayMode::Random, 0, 5, random).index, 4);
    }
}

TEST(TimeText, PadZerosAndMinutesSeconds) {
    EXPECT_EQ(PadZeros(7, 2), "07");
    // Padding only widens: 123 keeps all three digits.
    EXPECT_EQ(PadZeros(123, 2), "123");
    EXPECT_EQ(MinutesSeconds(0), "00:00");
    EXPECT_EQ(MinutesSeconds(187), "03:07");
    // Minutes are not capped at 59 or wrapped into hours: 6000 s is 100:00.
    EXPECT_EQ(MinutesSeconds(6000), "100:00");
}

// The suffix on the 4.10 row separates the two releases. Every platform-2 version from 5.2 upward
// shares index 7, and unknown platforms or versions give −1.
TEST(OsVersion, IndexTable) {
    struct Row {
        std::optional<OsVersionInfo> info;
        int index;
        const char* name;
    } rows[] = {
        {std::nullopt, -1, "Microsoft UnKnown"},
        {OsVersionInfo{1, 4, 0, ""}, 0, "Windows 95"},
        {OsVersionInfo{1, 4, 10, " A"}, 2, "Windows 98SE"},
        {OsVersionInfo{1, 4, 10, ""}, 1, "Windows 98"},
        {OsVersionInfo{1, 4, 90, ""}, 3, "Windows ME"},
        {OsVersionInfo{1, 5, 0, ""}, -1, "Microsoft UnKnown"},
        {OsVersionInfo{2, 3, 51, ""}, 4, "Windows NT"},
        {OsVersionInfo{2, 5, 0, ""}, 5, "Windows 2000"},
        {OsVersionInfo{2, 5, 1, ""}, 6, "Windows XP"},
        {OsVersionInfo{2, 5, 2, ""}, 7, "Windows 7+"},
        {OsVersionInfo{2, 6, 1, ""}, 7, "Windows 7+"},
        {OsVersionInfo{2, 10, 0, ""}, 7, "Windows 7+"},
        {OsVersionInfo{3, 10, 0, ""}, -1, "Microsoft UnKnown"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(OsVersionIndex(r.info), r.index);
        EXPECT_EQ(OsVersionName(OsVersionIndex(r.info)), r.name);
    }
    // An index outside the table gives a bare "UnKnown", unlike the −1 case.
    EXPECT_EQ(OsVersionName(9), "UnKnown");
}

}  // namespace
}  // namespace sonari
