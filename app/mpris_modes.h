#pragma once
// The five play modes as the desktop's loop and shuffle switches.
//
//   顺序播放 Sequential  -> Loop None,     Shuffle off
//   单曲循环 RepeatOne   -> Loop Track,    Shuffle off
//   单曲播放 ReplayOne   -> Loop None,     Shuffle off (plays one and stops)
//   随机播放 Random      -> Loop Playlist, Shuffle on (it never ends)
//   列表循环 RepeatList  -> Loop Playlist, Shuffle off
//
// Setting a switch picks the mode that reads back as asked and stays closest
// to the current one: Loop None keeps 单曲播放 where it is chosen, Shuffle
// off from random keeps the list looping.

#include "app/play_rules.h"
#include "desktop/mpris_host.h"

namespace sonari {

MprisHost::Loop LoopOf(PlayMode mode);
bool ShuffleOf(PlayMode mode);
PlayMode WithLoop(PlayMode current, MprisHost::Loop loop);
PlayMode WithShuffle(PlayMode current, bool on);

}  // namespace sonari
