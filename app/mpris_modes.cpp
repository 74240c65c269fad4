/*
 * Converts between the five play modes and the desktop's loop and shuffle switches. LoopOf and
 * ShuffleOf read a mode. WithLoop and WithShuffle return the current mode unchanged when it
 * already reads back as asked. Otherwise they pick a fixed mode: Track gives RepeatOne, Playlist
 * gives RepeatList, None gives Sequential, shuffle on gives Random, and shuffle off gives
 * RepeatList.
 */
#include "app/mpris_modes.h"

namespace sonari {

MprisHost::Loop LoopOf(PlayMode mode) {
    switch (mode) {
        case PlayMode::RepeatOne:
            return MprisHost::Loop::Track;
        case PlayMode::Random:
        case PlayMode::RepeatList:
            return MprisHost::Loop::Playlist;
        case PlayMode::Sequential:
        case PlayMode::ReplayOne:
            break;
    }
    return MprisHost::Loop::None;
}

bool ShuffleOf(PlayMode mode) {
    return mode == PlayMode::Random;
}

PlayMode WithLoop(PlayMode current, MprisHost::Loop loop) {
    if (LoopOf(current) == loop)
        return current;
    switch (loop) {
        case MprisHost::Loop::Track:
            return PlayMode::RepeatOne;
        case MprisHost::Loop::Playlist:
            return PlayMode::RepeatList;
        case MprisHost::Loop::None:
            break;
    }
    return PlayMode::Sequential;
}

PlayMode WithShuffle(PlayMode current, bool on) {
    if (ShuffleOf(current) == on)
        return current;
    return on ? PlayMode::Random : PlayMode::RepeatList;
}

}  // namespace sonari
