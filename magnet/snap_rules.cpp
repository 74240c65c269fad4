/*
 * Corrects one proposed drag rectangle P of a window against the work area and the main window,
 * and finds the windows that move with it. CorrectMove returns P unchanged when the magnet is
 * inactive; otherwise it passes P through ApplyScreenRules and then ApplyMainWindowRules. Both
 * read and write one SnapStamps, which the caller keeps between moves, with the same `now`. Each
 * direction block either tests for a snap or jump when its edge's stamp has expired, or holds the
 * edge while the stamp is fresh.
 */
#include "magnet/snap_rules.h"

#include <cstdlib>

namespace sonari {
namespace {

// Inclusive on both ends: with A = 15, In(a, 2, A) accepts 2 through 15, so a distance of exactly
// A still snaps.
bool In(int x, int low, int high) {
    return low <= x && x <= high;
}

// Every action moves P and keeps its size.
void SetLeft(MagnetRect& p, int x) {
    // Both edges move by the same offset: P = {100, 0, 300, 50} with SetLeft(P, 0) shifts by -100
    // to {0, 0, 200, 50}.
    p = p.Translated(x - p.left, 0);
}
void SetRight(MagnetRect& p, int x) {
    p = p.Translated(x - p.right, 0);
}
void SetTop(MagnetRect& p, int y) {
    p = p.Translated(0, y - p.top);
}
void SetBottom(MagnetRect& p, int y) {
    p = p.Translated(0, y - p.bottom);
}

// Plain interval overlap: windows with equal left (or top) edges overlap, so
// a window aligned with the main window docks to it.
bool OverlapH(const MagnetRect& p, const MagnetRect& m) {
    // With exclusive right edges, P ending at 400 and M starting at 400 share only a boundary and
    // do not overlap.
    return p.left < m.right && m.left < p.right;
}
bool OverlapV(const MagnetRect& p, const MagnetRect& m) {
    return p.top < m.bottom && m.top < p.bottom;
}

}  // namespace

// An empty stamp counts as expired; the difference is taken as an absolute value, and exactly
// kSnapHoldMs still holds: stamp 1000 is held at 1250 and expired at 1251.
bool SnapExpired(const std::optional<std::int64_t>& stamp, std::int64_t now) {
    return !stamp || std::llabs(now - *stamp) > kSnapHoldMs;
}

MagnetRect ApplyScreenRules(MagnetRect p, const MagnetRect& c, const MagnetRect& w, int area,
                            SnapStamps& stamps, std::int64_t now) {
    const int A = area;
    // Each action stamps the edge it names.
    auto snapLeft = [&](int x) {
        SetLeft(p, x);
        stamps.left = now;
    };
    auto snapRight = [&](int x) {
        SetRight(p, x);
        stamps.right = now;
    };
    auto snapTop = [&](int y) {
        SetTop(p, y);
        stamps.top = now;
    };
    auto snapBottom = [&](int y) {
        SetBottom(p, y);
        stamps.bottom = now;
    };

    // a is P's left edge measured from the work area's left (positive inside), b the gap from P's
    // right edge to the work area's right. With A = 15 and w.left = 0: P.left = 10 snaps to 0,
    // P.left = -5 jumps out to -15, and P.left = 0 matches none of the a tests and falls to the b
    // tests.
    if (p.left < c.left) {  // left
        const int a = p.left - w.left;
        const int b = w.right - p.right;
        if (SnapExpired(stamps.left, now)) {
            if (In(a, 2, A) || std::abs(a) == 1)
                snapLeft(w.left);
            else if (In(std::abs(a), 2, A))
                snapLeft(w.left - A);  // LeftOut
            else if (In(b, 2, A))
                snapRight(w.right - A);  // RightIn
            else if (In(std::abs(b), 1, A))
                snapRight(w.right);
        } else if (std::abs(a) < A) {
            // Within the hold an edge less than A away is pulled back onto the work area, so a
            // small pull does not break the snap.
            snapLeft(w.left);
        } else if (std::abs(b) < A) {
            snapRight(w.right);
        }
    }
    // a is the gap from P's right edge to the work area's right (positive inside): with w.right =
    // 1920 and A = 15, P.right = 1910 snaps to 1920 and P.right = 1925 jumps out to 1935.
    if (p.left > c.left) {  // right
        const int a = w.right - p.right;
        const int b = w.left - p.left;
        if (SnapExpired(stamps.right, now)) {
            if (In(a, 2, A) || std::abs(a) == 1)
                snapRight(w.right);
            else if (In(std::abs(a), 2, A))
                snapRight(w.right + A);  // RightOut
            else if (In(b, 2, A))
                snapLeft(w.left);
            else if (In(std::abs(b), 1, A))
                snapLeft(w.left + A);  // LeftIn
        } else if (std::abs(a) < A) {
            snapRight(w.right);
        } else if (std::abs(b) < A) {
            snapLeft(w.left);
        }
    }
    // The left block's tests on the vertical axis, read against the top stamp.
    if (p.top < c.top) {  // up
        const int a = p.top - w.top;
        const int b = w.bottom - p.bottom;
        if (SnapExpired(stamps.top, now)) {
            if (In(a, 2, A) || std::abs(a) == 1)
                snapTop(w.top);
            else if (In(std::abs(a), 2, A))
                snapTop(w.top - A);  // TopOut
            else if (In(b, 2, A))
                snapBottom(w.bottom - A);  // BottomIn
            else if (In(std::abs(b), 1, A))
                snapBottom(w.bottom);
        } else if (std::abs(a) < A) {
            snapTop(w.top);
        } else if (std::abs(b) < A) {
            snapBottom(w.bottom);
        }
    }
    // A positive a of 2 to A makes the top jump inward to w.top + A (w.top = 0, A = 15: top 8 goes
    // to 15), while a smaller or negative a within A snaps it to w.top. Expiry is read from the
    // bottom stamp, which only snapBottom sets; snapTop sets the top stamp that the up block
    // reads.
    if (p.top > c.top) {  // down: the top edge is handled first
        const int a = p.top - w.top;
        const int b = w.bottom - p.bottom;
        if (SnapExpired(stamps.bottom, now)) {
            if (In(a, 2, A))
                snapTop(w.top + A);  // TopIn
            else if (std::abs(a) < A)
                snapTop(w.top);
            else if (In(b, 2, A))
                snapBottom(w.bottom);
            else if (In(std::abs(b), 1, A))
                snapBottom(w.bottom + A);  // BottomOut
        } else if (std::abs(a) < A) {
            snapTop(w.top);
        } else if (std::abs(b) < A) {
            // Within the hold a bottom edge near the work area is pushed out.
            snapBottom(w.bottom + A);
        }
    }
    return p;
}

// These stamps are the same ones the screen blocks set, so a screen snap of the top or right edge
// within the hold also makes these blocks hold.
MagnetRect ApplyMainWindowRules(MagnetRect p, const MagnetRect& c, const MagnetRect& m, int area,
                                SnapStamps& stamps, std::int64_t now) {
    const int A = area;
    // Above and below stamp the top edge, left and right of the right edge.
    auto toTop = [&](int y) {
        SetTop(p, y);
        stamps.top = now;
    };
    auto toBottom = [&](int y) {
        SetBottom(p, y);
        stamps.top = now;
    };
    auto toLeft = [&](int x) {
        SetLeft(p, x);
        stamps.right = now;
    };
    auto toRight = [&](int x) {
        SetRight(p, x);
        stamps.right = now;
    };

    // Runs only while P overlaps M horizontally; d is P's top below M's bottom, e how far P's
    // bottom reaches past M's top. With M.bottom = 500 and A = 15, P.top = 510 docks below at 500
    // and P.top = 495 jumps in to 485.
    if (p.top < c.top && OverlapH(p, m)) {  // up
        const int d = p.top - m.bottom;
        const int e = p.bottom - m.top;
        if (SnapExpired(stamps.top, now)) {
            if (In(d, 2, A))
                toTop(m.bottom);  // Below
            else if (In(-d, 2, A))
                toTop(m.bottom - A);  // BelowIn
            else if (In(e, 2, A))
                toBottom(m.top);  // Above
            else if (In(-e, 2, A))
                toBottom(m.top - A);  // AboveOut
        } else if (std::abs(d) < A) {
            toTop(m.bottom);
        } else if (std::abs(e) < A) {
            toBottom(m.top);
        }
    }
    // With M.bottom = 500, P.top = 505 gives d = 5 and jumps out to 515; P.bottom = 95 above M.top
    // = 100 gives e = -5 and docks at 100.
    if (p.top > c.top && OverlapH(p, m)) {  // down
        const int d = p.top - m.bottom;
        const int e = p.bottom - m.top;
        if (SnapExpired(stamps.top, now)) {
            if (In(d, 2, A))
                toTop(m.bottom + A);  // BelowOut
            else if (In(-d, 2, A))
                toTop(m.bottom);  // Below
            // A window coming down onto the main window's top: its bottom is
            // still above that edge, so -e is the gap.
            else if (In(-e, 1, A))
                toBottom(m.top);  // Above
            else if (In(std::abs(e), 2, A))
                toBottom(m.top + A);  // AboveIn
        } else if (std::abs(d) < A) {
            toTop(m.bottom);
        } else if (std::abs(e) < A) {
            toBottom(m.top);
        }
    }
    if (p.left < c.left && OverlapV(p, m)) {  // left
        const int d = p.left - m.right;
        const int e = p.right - m.left;
        if (SnapExpired(stamps.right, now)) {
            if (In(d, 2, A))
                toLeft(m.right);  // RightOf
            else if (In(std::abs(d), 2, A))
                toLeft(m.right - A);  // RightOfIn
            else if (In(e, 2, A))
                toRight(m.left);  // LeftOf
            else if (In(std::abs(e), 2, A))
                toRight(m.left - A);  // LeftOfOut
        } else if (std::abs(d) < A) {
            toLeft(m.right);
        } else if (std::abs(e) < A) {
            toRight(m.left);
        }
    }
    if (p.left > c.left && OverlapV(p, m)) {  // right
        const int d = m.left - p.right;
        const int e = m.right - p.left;
        if (SnapExpired(stamps.right, now)) {
            if (In(d, 2, A))
                toRight(m.left);  // LeftOf
            else if (In(std::abs(d), 2, A))
                toRight(m.left + A);  // LeftOfIn
            else if (In(e, 2, A))
                toLeft(m.right);  // RightOf
            else if (In(std::abs(e), 2, A))
                toLeft(m.right + A);  // RightOfOut
        } else if (std::abs(d) < A) {
            toRight(m.left);
        } else if (std::abs(e) < A) {
            toLeft(m.right);
        }
    }
    return p;
}

// Inactive returns P as given and leaves the stamps untouched; the main-window rules run last, so
// their action wins over a screen snap.
MagnetRect CorrectMove(const MagnetSettings& settings, SnapStamps& stamps, std::int64_t now,
                       const MagnetRect& proposed, const MagnetRect& current,
                       const MagnetRect& work, const std::optional<MagnetRect>& main) {
    MagnetRect p = proposed;
    if (!settings.active) {
        return p;
    }
    if (settings.screenMagnet) {
        p = ApplyScreenRules(p, current, work, settings.area, stamps, now);
    }
    if (settings.mainFormMagnet && main) {
        p = ApplyMainWindowRules(p, current, *main, settings.area, stamps, now);
    }
    return p;
}

// Edges are exclusive, so equal coordinates mean adjacent rectangles: c.right = 400 and f.left =
// 400 glue.
bool TouchesForGlue(const MagnetRect& c, const MagnetRect& f) {
    return c.right == f.left || c.bottom == f.top || c.left == f.right || f.bottom == c.top;
}

// Indices come out in the order of `others`; an empty list gives an empty result.
std::vector<std::size_t> GluedWindows(const MagnetRect& c, const std::vector<MagnetRect>& others) {
    std::vector<std::size_t> glued;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (TouchesForGlue(c, others[i])) {
            glued.push_back(i);
        }
    }
    return glued;
}

}  // namespace sonari
