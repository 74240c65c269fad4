#pragma once
// Mini mode as plain rules. Mini mode has no flag of its own: it is the mini
// player shown while the main and playlist windows stand just beyond the
// right edge of the screen (moved, not hidden, so the edge watch still sees
// them).

#include <QString>

#include "platform/screen.h"

namespace sonari {

// Left of the main and playlist windows in mini mode; tops are kept.
int MiniModeParkedLeft(const ScreenRect& screen);
// Left of both windows back from mini mode: the main window centred
// (integer division, toward zero); tops are kept.
int MiniModeBackLeft(const ScreenRect& screen, int mainWidth);

// The play button's two pictures. The store holds "Play.bmp" and
// "Pause.bmp"; pictures are found ignoring case.
inline constexpr const char* kPlayGraphic = "play.bmp";
inline constexpr const char* kPauseGraphic = "pause.bmp";

// The picture the play button shows on entering mini mode.
const char* PlayGraphicOnEnter(bool playing);

// What a click on the play button does: the picture it showed decides,
// compared exactly, so the designed "Play.bmp" counts as pause. The picture
// changes whatever the command did; it is not updated when playback
// changes elsewhere.
struct PlayButtonStep {
    bool play;            // btn1Click; otherwise btn2Click
    const char* graphic;  // shown afterwards
};
PlayButtonStep PlayButtonClick(const QString& graphic);

}  // namespace sonari
