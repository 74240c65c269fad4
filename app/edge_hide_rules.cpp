/*
 * Pure functions that decide the edge hiding from an EdgeHideInput, measured against the screen's
 * origin. EdgeOf tests top, then right, then left, so a window in the top-left corner counts as
 * Top. WatchTick either turns the hider on or turns it off and gives the placement that brings the
 * window fully back to its edge; HideTick gives the hidden placement the hider re-applies.
 */
#include "app/edge_hide_rules.h"

namespace sonari {

HideEdge EdgeOf(const EdgeHideInput& in) {
    const int l = in.L - in.screenLeft;
    const int t = in.T - in.screenTop;
    if (t <= 3)
        return HideEdge::Top;
    // The window's right side touches or passes the screen's right edge.
    if (l + in.W >= in.SW)
        return HideEdge::Right;
    if (l <= 20)
        return HideEdge::Left;
    return HideEdge::None;
}

WatchResult WatchTick(const EdgeHideInput& in, bool pointerOnPlayer) {
    WatchResult out;
    out.edge = EdgeOf(in);
    if (out.edge == HideEdge::None)
        return out;
    if (!pointerOnPlayer) {
        out.hiderOn = true;  // hidden at the hider's next tick
        return out;
    }
    out.hiderOn = false;
    EdgePlacement& p = out.placement;
    const int x0 = in.screenLeft;
    const int y0 = in.screenTop;
    switch (out.edge) {
        case HideEdge::Top:
            p.mainTop = y0;
            p.listLeft = in.L;
            p.listTop = y0 + in.H;
            break;
        case HideEdge::Right:
            // With screen left 0, SW 1920 and W 300, the main window comes back to left 1620, its
            // right side on the edge.
            p.mainLeft = x0 + in.SW - in.W;
            p.listLeft = p.mainLeft;
            p.listTop = in.T + in.H;
            break;
        case HideEdge::Left:
            // The playlist keeps its top here.
            p.mainLeft = x0;
            p.listLeft = x0;
            break;
        case HideEdge::None:
            break;
    }
    return out;
}

EdgePlacement HideTick(const EdgeHideInput& in) {
    EdgePlacement p;
    const int x0 = in.screenLeft;
    const int y0 = in.screenTop;
    const int l = in.L - x0;
    const int t = in.T - y0;
    // Looser than EdgeOf's 3, and a window already pushed above the screen has a negative t, so it
    // stays at the top.
    if (t <= 5) {
        // Stacked above the screen: the playlist's bottom 3 pixels stay.
        p.mainTop = y0 + 3 - in.H - in.HL;
        p.listTop = y0 + 3 - in.HL;
        if (l + in.W >= in.SW) {
            p.mainLeft = x0 + in.SW - in.W;
            p.listLeft = p.mainLeft;
            p.listTop = *p.mainTop + in.H;
        }
        return p;
    }
    const int d = l + in.W - in.SW;
    // A gap of up to 20 pixels at the right counts: SW 1920, W 300, l 1610 gives d -10 and a main
    // left of 1916.
    if (d >= -20) {
        p.mainLeft = x0 + in.SW - 4;  // 4 pixels stay at the right
        p.listLeft = p.mainLeft;
    } else if (l <= 20) {
        p.mainLeft = x0 + 4 - in.W;  // 4 pixels stay at the left
        p.listLeft = p.mainLeft;
    }
    return p;
}

}  // namespace sonari
