#pragma once
// Mini mode on the windows: in (N80Click) and back (vsbackClick and the
// skin's double click). The placements are app/mini_mode.h.

#include "platform/screen.h"

namespace sonari {

struct AppWindows;

// The play button's picture by the player's state, the main and playlist
// windows beyond the right edge (tops kept, neither hidden), the mini player
// shown. Again while in mini mode: the windows move again, the mini player
// stays.
void EnterMiniMode(AppWindows& windows, const ScreenRect& screen);

// The mini player closed, both windows centred (tops kept), the main window
// shown and then the playlist window, even one the user had hidden.
void LeaveMiniMode(AppWindows& windows, const ScreenRect& screen);

}  // namespace sonari
