/*
 * Computes mini mode's window lefts and play button pictures: on a 1920-wide screen windows park
 * at 1921, and a 400-wide main window returns to 760.
 */
#include "app/mini_mode.h"

namespace sonari {

int MiniModeParkedLeft(const ScreenRect& screen) {
    return screen.width + 1;
}

int MiniModeBackLeft(const ScreenRect& screen, int mainWidth) {
    return (screen.width - mainWidth) / 2;
}

const char* PlayGraphicOnEnter(bool playing) {
    return playing ? kPauseGraphic : kPlayGraphic;
}

PlayButtonStep PlayButtonClick(const QString& graphic) {
    if (graphic == QLatin1String(kPlayGraphic))
        return {true, kPauseGraphic};
    return {false, kPlayGraphic};
}

}  // namespace sonari
