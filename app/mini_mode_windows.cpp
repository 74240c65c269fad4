/*
 * Moves the windows into and out of mini mode with the rules in mini_mode.h; AppWindows must hold
 * all three windows, as each is dereferenced.
 */
#include "app/mini_mode_windows.h"

#include "app/app_windows.h"
#include "app/main_play.h"
#include "app/mini_mode.h"
#include "app/mini_play.h"
#include "playlist/play_list.h"
#include "skin/vs_hot_spot.h"

namespace sonari {

void EnterMiniMode(AppWindows& windows, const ScreenRect& screen) {
    TMainPlay& main = *windows.MainPlay;
    TPlayList& list = *windows.PlayList;
    Tminiplay& mini = *windows.miniplay;
    mini.vsplay->SetGraphicName(PlayGraphicOnEnter(main.IsPlaying()));
    // Placed before the main window moves away, so the mini player's first position is where the
    // main window still stands.
    mini.PlaceFirstTime(main.pos());
    const int left = MiniModeParkedLeft(screen);
    main.move(left, main.y());
    list.move(left, list.y());
    mini.show();
}

void LeaveMiniMode(AppWindows& windows, const ScreenRect& screen) {
    TMainPlay& main = *windows.MainPlay;
    TPlayList& list = *windows.PlayList;
    windows.miniplay->close();
    const int left = MiniModeBackLeft(screen, main.width());
    main.move(left, main.y());
    list.move(left, list.y());
    main.show();
    list.show();
}

}  // namespace sonari
