// Mini mode's placements and the play button's rule, as plain functions.
#include "app/mini_mode.h"

#include <gtest/gtest.h>

namespace sonari {
namespace {

TEST(MiniModePlacement, ParksBeyondTheRightEdgeAndComesBackCentred) {
    struct Case {
        ScreenRect screen;
        int mainWidth, parked, back;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, 320, 1921, 800},
        {{0, 0, 1365, 768}, 320, 1366, 522},  // odd width: division rounds down
        {{0, 0, 300, 200}, 320, 301, -10},    // narrower than the window: toward zero
        {{0, 0, 301, 200}, 320, 302, -9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiniModeParkedLeft(c.screen), c.parked) << c.screen.width;
        EXPECT_EQ(MiniModeBackLeft(c.screen, c.mainWidth), c.back) << c.screen.width;
    }
}

TEST(MiniModePlayButton, ThePictureShownDecidesAndFlipsWhateverHappens) {
    struct Case {
        const char* shown;
        bool play;
        const char* next;
    };
    const Case cases[] = {
        {"play.bmp", true, "pause.bmp"},
        {"pause.bmp", false, "play.bmp"},
        {"Play.bmp", false, "play.bmp"},  // the designed name: compared exactly
        {"", false, "play.bmp"},
    };
    for (const Case& c : cases) {
        const PlayButtonStep step = PlayButtonClick(c.shown);
        EXPECT_EQ(step.play, c.play) << c.shown;
        EXPECT_STREQ(step.graphic, c.next) << c.shown;
    }
    EXPECT_STREQ(PlayGraphicOnEnter(true), "pause.bmp");
    EXPECT_STREQ(PlayGraphicOnEnter(false), "play.bmp");
}

}  // namespace
}  // namespace sonari
