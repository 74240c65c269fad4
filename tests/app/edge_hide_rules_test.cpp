// Screen-edge hiding as a table: main window position and pointer ->
// edge, hider state and placement; the hider's placement for each zone.
#include <gtest/gtest.h>

#include <string>

#include "app/edge_hide_rules.h"

namespace sonari {
namespace {

// A 1920-pixel screen, the 320 x 136 main window, the 388-pixel playlist.
EdgeHideInput At(int left, int top, int width = 320) {
    // Every size is fixed, so a case varies only the main window's left, top and, once, its width;
    // screenLeft and screenTop are not set here.
    EdgeHideInput in;
    in.L = left;
    in.T = top;
    in.W = width;
    in.H = 136;
    in.HL = 388;
    in.SW = 1920;
    return in;
}

// Prints only the fields a placement sets, so placements compare as text and a failure shows which
// window moved where.
std::string Show(const EdgePlacement& p) {
    auto one = [](const char* name, const std::optional<int>& v) {
        return v ? std::string(name) + "=" + std::to_string(*v) + " " : std::string();
    };
    return one("mainLeft", p.mainLeft) + one("mainTop", p.mainTop) + one("listLeft", p.listLeft) +
           one("listTop", p.listTop);
}

EdgePlacement Place(std::optional<int> mainLeft, std::optional<int> mainTop,
                    std::optional<int> listLeft, std::optional<int> listTop) {
    return {mainLeft, mainTop, listLeft, listTop};
}

// This is the main top that leaves 3 pixels of the playlist on screen; the playlist's top is then
// 3 - 388 = -385.
constexpr int kHiddenTop = 3 - 136 - 388;  // -521
const EdgePlacement kNothing;

TEST(EdgeHideRules, WatchFindsTheEdgeAndTheWayBack) {
    struct Case {
        const char* name;
        EdgeHideInput in;
        bool pointerOnPlayer;
        HideEdge edge;
        std::optional<bool> hiderOn;
        EdgePlacement placement;
    } cases[] = {
        {"top 0, pointer elsewhere: hide", At(800, 0), false, HideEdge::Top, true, kNothing},
        {"top 3, pointer on it: back at 0", At(800, 3), true, HideEdge::Top, false,
         Place({}, 0, 800, 136)},
        {"hidden at the top, pointer on the strip", At(800, kHiddenTop), true, HideEdge::Top, false,
         Place({}, 0, 800, 136)},
        {"top 4 is no edge", At(800, 4), false, HideEdge::None, {}, kNothing},
        {"top 5 is no edge", At(800, 5), true, HideEdge::None, {}, kNothing},
        {"right edge flush, pointer on it", At(1600, 300), true, HideEdge::Right, false,
         Place(1600, {}, 1600, 436)},
        {"hidden at the right, pointer on the strip", At(1916, 300), true, HideEdge::Right, false,
         Place(1600, {}, 1600, 436)},
        {"right edge 1 short is no edge", At(1599, 300), false, HideEdge::None, {}, kNothing},
        {"mini mode, off the right edge", At(2000, 300), false, HideEdge::Right, true, kNothing},
        {"wider than the screen counts as right", At(100, 300, 2000), true, HideEdge::Right, false,
         Place(-80, {}, -80, 436)},
        {"left 20, pointer on it: back at 0, list keeps its top", At(20, 300), true, HideEdge::Left,
         false, Place(0, {}, 0, {})},
        {"a little off the left, another window under the pointer", At(-5, 300), false,
         HideEdge::Left, true, kNothing},
        {"left 21 is free", At(21, 300), true, HideEdge::None, {}, kNothing},
        {"top wins over left", At(0, 0), true, HideEdge::Top, false, Place({}, 0, 0, 136)},
    };
    // WatchTick finds the top edge when the top is 3 or less, and top wins over left. The right
    // edge is found when left plus width reaches 1920, and the left edge when the left is 20 or
    // less. With the pointer on a player window it returns the way back: top to 0 with the list
    // 136 below, right to 1920 - 320 = 1600, left to 0 keeping the list's top. Otherwise it turns
    // the hider on and places nothing.
    for (const Case& c : cases) {
        const WatchResult r = WatchTick(c.in, c.pointerOnPlayer);
        EXPECT_EQ(r.edge, c.edge) << c.name;
        EXPECT_EQ(r.hiderOn, c.hiderOn) << c.name;
        EXPECT_EQ(Show(r.placement), Show(c.placement)) << c.name;
    }
}

TEST(EdgeHideRules, HiderPlacesTheStrips) {
    struct Case {
        const char* name;
        EdgeHideInput in;
        EdgePlacement placement;
    } cases[] = {
        {"top 0: 3 pixels of the playlist stay", At(800, 0), Place({}, kHiddenTop, {}, -385)},
        {"top 5 while the hider is on", At(800, 5), Place({}, kHiddenTop, {}, -385)},
        {"top 6 is left alone", At(800, 6), kNothing},
        {"top and right: flush right, stacked", At(1700, 0), Place(1600, kHiddenTop, 1600, -385)},
        {"hidden at the top stays", At(800, kHiddenTop), Place({}, kHiddenTop, {}, -385)},
        {"right edge 20 short: 4 pixels at the right", At(1580, 300), Place(1916, {}, 1916, {})},
        {"right edge 21 short is left alone", At(1579, 300), kNothing},
        {"hidden at the right stays", At(1916, 300), Place(1916, {}, 1916, {})},
        {"mini mode is pulled back to the strip", At(2000, 300), Place(1916, {}, 1916, {})},
        {"wider than the screen", At(0, 300, 2000), Place(1916, {}, 1916, {})},
        {"left 20: 4 pixels at the left", At(20, 300), Place(-316, {}, -316, {})},
        {"hidden at the left stays", At(-316, 300), Place(-316, {}, -316, {})},
        {"left 21 is left alone", At(21, 300), kNothing},
    };
    // HideTick's zones are wider: the top up to 5, the right within 20 pixels of the screen edge
    // (1580 + 320 = 1900), and the left up to 20. It parks the main window 4 pixels inside the
    // screen at the sides (1916, or 4 - 320 = -316) and at kHiddenTop at the top, with the
    // playlist following.
    for (const Case& c : cases) {
        EXPECT_EQ(Show(HideTick(c.in)), Show(c.placement)) << c.name;
    }
}

TEST(EdgeHideRules, PrimaryScreenAwayFromTheOrigin) {
    // The screen's origin shifts every limit. Top 50 is the top edge, the hidden tops are 50 - 521
    // and 50 - 385, and the way back puts the main window at 50 with the list at 186.
    EdgeHideInput in = At(1000, 50);
    in.screenLeft = 100;
    in.screenTop = 50;
    EXPECT_EQ(EdgeOf(in), HideEdge::Top);
    EXPECT_EQ(Show(HideTick(in)), Show(Place({}, 50 + kHiddenTop, {}, 50 - 385)));
    EXPECT_EQ(Show(WatchTick(in, true).placement), Show(Place({}, 50, 1000, 186)));
    in.T = 300;
    in.L = 1700;  // right edge at 2020 = 100 + 1920
    // The right edge is 2020, so hiding leaves the main window at 2016, and bringing it back puts
    // it at 2020 - 320 = 1700.
    EXPECT_EQ(Show(HideTick(in)), Show(Place(2016, {}, 2016, {})));
    EXPECT_EQ(Show(WatchTick(in, true).placement), Show(Place(1700, {}, 1700, 436)));
}

}  // namespace
}  // namespace sonari
