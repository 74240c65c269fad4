#pragma once
// Hiding the main window at a screen edge, as plain rules. The main window
// parked at the top, right or left edge slides off the screen with the
// playlist window, leaving a strip of 3 or 4 pixels, while the pointer is
// elsewhere, and comes back when the pointer rests on it. Two 500 ms ticks
// do it: the watch (qq1) decides, the hider (qq2) re-applies the hidden
// placement at every tick while it is on.

#include <optional>

namespace sonari {

// Read afresh at every tick. Coordinates are the screen's; the primary
// screen starts at (screenLeft, screenTop) and is SW pixels wide. Its
// height plays no part.
struct EdgeHideInput {
    int L = 0;   // main window left
    int T = 0;   // main window top
    int W = 0;   // main window width
    int H = 0;   // main window height
    int HL = 0;  // playlist height, shown or not
    int SW = 0;  // screen width
    int screenLeft = 0;
    int screenTop = 0;
};

enum class HideEdge { None, Top, Right, Left };

// The first edge that holds: top (T <= 3), right (L + W >= SW), left (L <= 20).
HideEdge EdgeOf(const EdgeHideInput& in);

// New coordinates; an empty one stays as it is. The playlist window moves
// also while hidden.
struct EdgePlacement {
    std::optional<int> mainLeft;
    std::optional<int> mainTop;
    std::optional<int> listLeft;
    std::optional<int> listTop;
    bool operator==(const EdgePlacement&) const = default;
};

struct WatchResult {
    HideEdge edge = HideEdge::None;
    // Switch the hider on or off; empty: leave it.
    std::optional<bool> hiderOn;
    EdgePlacement placement;  // the way back when the pointer is on the player
};

// qq1's tick. `pointerOnPlayer`: the pointer is over the main window or the
// playlist window (any other window of the program counts as elsewhere).
WatchResult WatchTick(const EdgeHideInput& in, bool pointerOnPlayer);

// qq2's tick: the hidden placement.
EdgePlacement HideTick(const EdgeHideInput& in);

}  // namespace sonari
