/*
 * Checks how the player's five play modes map onto the loop and shuffle pair that the desktop
 * media interface reads and sets. The first loop reads each mode's pair and confirms that asking
 * for the values it already has returns the same mode. The second loop applies every loop and
 * shuffle value to every mode and reads it back. The last two checks pin down where Random goes
 * when either half of it is switched off.
 */
#include <gtest/gtest.h>

#include "app/mpris_modes.h"

namespace sonari {
namespace {

using Loop = MprisHost::Loop;

TEST(MprisModes, EachModeReadsBackAsTheDesktopSetsIt) {
    struct Row {
        PlayMode mode;
        Loop loop;
        bool shuffle;
    };
    // Sequential and ReplayOne both read as no loop and no shuffle, so WithLoop must keep
    // ReplayOne rather than turn it into Sequential.
    for (const Row& row :
         {Row{PlayMode::Sequential, Loop::None, false},
          Row{PlayMode::RepeatOne, Loop::Track, false}, Row{PlayMode::ReplayOne, Loop::None, false},
          Row{PlayMode::Random, Loop::Playlist, true},
          Row{PlayMode::RepeatList, Loop::Playlist, false}}) {
        EXPECT_EQ(LoopOf(row.mode), row.loop);
        EXPECT_EQ(ShuffleOf(row.mode), row.shuffle);
        // Asking for what it already is keeps the mode.
        EXPECT_EQ(WithLoop(row.mode, row.loop), row.mode);
        EXPECT_EQ(WithShuffle(row.mode, row.shuffle), row.mode);
    }
    // Every switch reads back as asked, from every mode.
    for (PlayMode from : {PlayMode::Sequential, PlayMode::RepeatOne, PlayMode::ReplayOne,
                          PlayMode::Random, PlayMode::RepeatList}) {
        for (Loop loop : {Loop::None, Loop::Track, Loop::Playlist})
            EXPECT_EQ(LoopOf(WithLoop(from, loop)), loop);
        for (bool on : {false, true})
            EXPECT_EQ(ShuffleOf(WithShuffle(from, on)), on);
    }
    // Turning shuffle off keeps Random's playlist loop, and clearing the loop keeps no shuffle.
    EXPECT_EQ(WithShuffle(PlayMode::Random, false), PlayMode::RepeatList);
    EXPECT_EQ(WithLoop(PlayMode::Random, Loop::None), PlayMode::Sequential);
}

}  // namespace
}  // namespace sonari
