// The magnet's rules on plain rectangles: each block's tests in order, with
// the hold of 250 ms expired and not, the main-window docking and the glue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "magnet/snap_rules.h"
#include "magnet/work_area_snap.h"

namespace sonari {
namespace {

// The current time for the table tests; held stamps are set relative to it.
constexpr std::int64_t kNow = 100000;
// The distance called A in the case names: a snap pulls an edge within A onto its target, and a
// jump moves it A past that target.
constexpr int kA = 15;
// Given as left, top, right, bottom, so the work area is 1000 wide and 800 high.
const MagnetRect kWork{0, 0, 1000, 800};

MagnetRect At(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

// Prints position and size so a failing case shows readable numbers.
std::string Show(const MagnetRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) +
           "x" + std::to_string(r.Height());
}

// Which edge, if any, StampsHeld marks as held.
enum class Held { None, Left, Right, Top, Bottom };

// Stamping the held edge 100 ms before kNow puts it inside the 250 ms hold, and every other edge
// stays unstamped, which counts as expired.
SnapStamps StampsHeld(Held held) {
    SnapStamps s;
    // 100 ms ago: still holding.
    switch (held) {
        case Held::Left:
            s.left = kNow - 100;
            break;
        case Held::Right:
            s.right = kNow - 100;
            break;
        case Held::Top:
            s.top = kNow - 100;
            break;
        case Held::Bottom:
            s.bottom = kNow - 100;
            break;
        case Held::None:
            break;
    }
    return s;
}

struct ScreenCase {
    const char* name;
    MagnetRect current;
    MagnetRect proposed;
    Held held;
    MagnetRect expected;
};

TEST(ScreenRules, EachBlockInOrderExpiredAndHeld) {
    // Moving left from 30 to 10 puts the left edge 10 inside, within A, so it snaps to 0. From 0
    // to -5 with no hold it jumps to -15, which is 0 minus A. With the left edge held it stays at
    // 0 until pushed a full A beyond. Each direction also checks the opposite edge: a right edge
    // moving from 1003 to 995 jumps in to 985.
    const ScreenCase cases[] = {
        // left
        {"left edge 10 inside snaps", At(30, 300, 100, 50), At(10, 300, 100, 50), Held::None,
         At(0, 300, 100, 50)},
        {"left edge 1 beyond snaps", At(3, 300, 100, 50), At(-1, 300, 100, 50), Held::None,
         At(0, 300, 100, 50)},
        {"left edge 5 beyond after the hold jumps out", At(0, 300, 100, 50), At(-5, 300, 100, 50),
         Held::None, At(-15, 300, 100, 50)},
        {"left edge 5 beyond within the hold stays", At(0, 300, 100, 50), At(-5, 300, 100, 50),
         Held::Left, At(0, 300, 100, 50)},
        {"left edge A beyond within the hold breaks free", At(0, 300, 100, 50),
         At(-15, 300, 100, 50), Held::Left, At(-15, 300, 100, 50)},
        {"left edge far from the edge is free", At(60, 300, 100, 50), At(40, 300, 100, 50),
         Held::None, At(40, 300, 100, 50)},
        {"right edge leaving 5 inside jumps in", At(903, 300, 100, 50), At(895, 300, 100, 50),
         Held::None, At(885, 300, 100, 50)},
        {"right edge leaving 1 beyond is pulled back", At(905, 300, 100, 50), At(901, 300, 100, 50),
         Held::None, At(900, 300, 100, 50)},
        // right
        {"right edge 10 inside snaps", At(880, 300, 100, 50), At(890, 300, 100, 50), Held::None,
         At(900, 300, 100, 50)},
        {"right edge 5 beyond after the hold jumps out", At(900, 300, 100, 50),
         At(905, 300, 100, 50), Held::None, At(915, 300, 100, 50)},
        {"right edge 5 beyond within the hold stays", At(900, 300, 100, 50), At(905, 300, 100, 50),
         Held::Right, At(900, 300, 100, 50)},
        {"left edge leaving 5 beyond is pulled back", At(-10, 300, 100, 50), At(-5, 300, 100, 50),
         Held::None, At(0, 300, 100, 50)},
        {"left edge leaving 5 inside jumps in", At(-2, 300, 100, 50), At(5, 300, 100, 50),
         Held::None, At(15, 300, 100, 50)},
        // up
        {"top edge 10 inside snaps", At(300, 30, 100, 50), At(300, 10, 100, 50), Held::None,
         At(300, 0, 100, 50)},
        {"top edge 5 beyond after the hold jumps out", At(300, 0, 100, 50), At(300, -5, 100, 50),
         Held::None, At(300, -15, 100, 50)},
        {"top edge 5 beyond within the hold stays", At(300, 0, 100, 50), At(300, -5, 100, 50),
         Held::Top, At(300, 0, 100, 50)},
        {"bottom edge leaving 5 inside jumps in", At(300, 753, 100, 50), At(300, 745, 100, 50),
         Held::None, At(300, 735, 100, 50)},
        // down: the top edge first
        {"top edge leaving 8 inside jumps in", At(300, 3, 100, 50), At(300, 8, 100, 50), Held::None,
         At(300, 15, 100, 50)},
        {"top edge leaving 5 beyond is pulled back", At(300, -10, 100, 50), At(300, -5, 100, 50),
         Held::None, At(300, 0, 100, 50)},
        {"bottom edge 10 inside snaps", At(300, 730, 100, 50), At(300, 740, 100, 50), Held::None,
         At(300, 750, 100, 50)},
        {"bottom edge 1 inside is pushed out", At(300, 740, 100, 50), At(300, 749, 100, 50),
         Held::None, At(300, 765, 100, 50)},
        {"bottom edge near within the hold is pushed out", At(300, 750, 100, 50),
         At(300, 751, 100, 50), Held::Bottom, At(300, 765, 100, 50)},
        {"a window that does not move is left alone", At(-5, 300, 100, 50), At(-5, 300, 100, 50),
         Held::None, At(-5, 300, 100, 50)},
    };
    // Each case starts from its own stamps, so a stamp set by one case cannot reach the next.
    for (const ScreenCase& c : cases) {
        SnapStamps stamps = StampsHeld(c.held);
        const MagnetRect out = ApplyScreenRules(c.proposed, c.current, kWork, kA, stamps, kNow);
        EXPECT_EQ(Show(out), Show(c.expected)) << c.name;
    }
}

TEST(ScreenRules, ActionsStampTheirEdgeOnly) {
    SnapStamps stamps;
    // Moving left: the right edge jumps in (RightIn stamps the right edge).
    ApplyScreenRules(At(895, 300, 100, 50), At(903, 300, 100, 50), kWork, kA, stamps, kNow);
    EXPECT_FALSE(stamps.left);
    EXPECT_EQ(stamps.right, kNow);
    // Moving down: the top edge is handled and stamps the top, though the
    // block tests the bottom's time.
    stamps = {};
    ApplyScreenRules(At(300, 8, 100, 50), At(300, 3, 100, 50), kWork, kA, stamps, kNow);
    EXPECT_EQ(stamps.top, kNow);
    EXPECT_FALSE(stamps.bottom);
}

// The hold lasts up to and including 250 ms: 250 is still held, 251 has expired, and a missing
// stamp counts as expired.
TEST(ScreenRules, HoldExpiresAfter250msEitherWay) {
    EXPECT_TRUE(SnapExpired(std::nullopt, kNow));
    EXPECT_FALSE(SnapExpired(kNow - 250, kNow));
    EXPECT_TRUE(SnapExpired(kNow - 251, kNow));
    // A clock that went back counts by distance.
    EXPECT_FALSE(SnapExpired(kNow + 250, kNow));
    EXPECT_TRUE(SnapExpired(kNow + 251, kNow));
}

// One drag as the drag loop runs it: each correction becomes the window's
// current rectangle.
struct Drag {
    explicit Drag(MagnetRect start) : current(start) {}
    // Settings given positionally with the same distance kA as the table tests; the last two flags
    // stay false.
    MagnetSettings settings{true, true, kA, false, false};
    SnapStamps stamps;
    MagnetRect current;
    // Keeps the current size, moves to the given corner and stores the corrected result as the new
    // current, so stamps and position carry from one step to the next. No main window is passed.
    MagnetRect To(int left, int top, std::int64_t now) {
        current =
            CorrectMove(settings, stamps, now, At(left, top, current.Width(), current.Height()),
                        current, kWork, std::nullopt);
        return current;
    }
};

TEST(ScreenRules, DragLeftSnapsHoldsThenJumps) {
    // At 600 the last stamp, renewed at 200, is 400 ms old and past the hold, so the 5 px
    // overshoot jumps out to -15.
    Drag drag(At(40, 300, 100, 50));
    EXPECT_EQ(drag.To(10, 300, 0).left, 0);      // 10 from the edge: snaps
    EXPECT_EQ(drag.To(-3, 300, 100).left, 0);    // within 250 ms: held
    EXPECT_EQ(drag.To(-8, 300, 200).left, 0);    // still held (each hold renews)
    EXPECT_EQ(drag.To(-5, 300, 600).left, -15);  // later, 5 beyond: jumps out
}

TEST(ScreenRules, DragDownSnapsToBottomThenPushesOut) {
    // The snap at time 0 leaves the bottom at 800. 100 ms later a proposed bottom of 802 is pushed
    // out to 815, which is 800 plus A, even though the bottom was just stamped.
    Drag drag(At(300, 700, 100, 50));
    EXPECT_EQ(drag.To(300, 740, 0).bottom, 800);    // 10 away: snaps
    EXPECT_EQ(drag.To(300, 752, 100).bottom, 815);  // next move within 250 ms: pushed out
}

TEST(ScreenRules, InactiveChangesNothing) {
    MagnetSettings off;  // Active defaults to false
    off.mainFormMagnet = true;
    SnapStamps stamps;
    const MagnetRect p = At(10, 5, 100, 50);
    // An inactive magnet returns the proposal unchanged, even with a main window given, and stamps
    // nothing.
    EXPECT_EQ(CorrectMove(off, stamps, kNow, p, At(30, 30, 100, 50), kWork, At(110, 0, 320, 136)),
              p);
    EXPECT_FALSE(stamps.left || stamps.right || stamps.top || stamps.bottom);
}

const MagnetRect kMain = At(300, 200, 320, 136);  // right 620, bottom 336

struct MainCase {
    const char* name;
    MagnetRect current;
    MagnetRect proposed;
    Held held;
    MagnetRect expected;
};

TEST(MainWindowRules, DockOutsideInOrder) {
    // Against kMain, a playlist moving up from top 350 to 345 is within A of the main bottom 336
    // and docks there. Pushed from 336 to 330 with no hold, it jumps to 321, which is 336 minus A.
    // A window moving left from 630 to 625 docks at the main right edge of 620. Docking needs
    // overlap along the other axis, so the last two cases pass through unchanged.
    const MainCase cases[] = {
        // up, the playlist under the main window with the same left edge
        {"below, equal lefts dock", At(300, 350, 320, 388), At(300, 345, 320, 388), Held::None,
         At(300, 336, 320, 388)},
        {"below, pushed in jumps in", At(300, 336, 320, 388), At(300, 330, 320, 388), Held::None,
         At(300, 321, 320, 388)},
        {"below, pushed in within the hold stays", At(300, 336, 320, 388), At(300, 330, 320, 388),
         Held::Top, At(300, 336, 320, 388)},
        {"above, leaving upwards is held to the top", At(300, 110, 320, 100),
         At(300, 105, 320, 100), Held::None, At(300, 100, 320, 100)},
        // down
        {"above, coming down onto the top docks", At(300, 80, 320, 100), At(300, 90, 320, 100),
         Held::None, At(300, 100, 320, 100)},
        {"above, 1 px away docks", At(300, 95, 320, 100), At(300, 99, 320, 100), Held::None,
         At(300, 100, 320, 100)},
        {"above, pushed in jumps in", At(300, 100, 320, 100), At(300, 105, 320, 100), Held::None,
         At(300, 115, 320, 100)},
        {"below, leaving downwards jumps out", At(300, 336, 320, 388), At(300, 341, 320, 388),
         Held::None, At(300, 351, 320, 388)},
        // left, the lyrics window right of the main window with equal tops
        {"right of, equal tops dock", At(630, 200, 320, 388), At(625, 200, 320, 388), Held::None,
         At(620, 200, 320, 388)},
        {"right of, pushed in jumps in", At(620, 200, 320, 388), At(615, 200, 320, 388), Held::None,
         At(605, 200, 320, 388)},
        // right
        {"left of, 5 px away docks", At(-35, 250, 320, 100), At(-25, 250, 320, 100), Held::None,
         At(-20, 250, 320, 100)},
        {"left of, 10 px away docks", At(-40, 250, 320, 100), At(-30, 250, 320, 100), Held::None,
         At(-20, 250, 320, 100)},
        {"right of, leaving rightwards jumps out", At(620, 250, 320, 100), At(625, 250, 320, 100),
         Held::None, At(635, 250, 320, 100)},
        // no overlap in the other direction: free
        {"far below moving left is free", At(630, 600, 320, 100), At(625, 600, 320, 100),
         Held::None, At(625, 600, 320, 100)},
        {"beside, moving up past the bottom is free", At(700, 350, 320, 388),
         At(700, 345, 320, 388), Held::None, At(700, 345, 320, 388)},
    };
    for (const MainCase& c : cases) {
        SnapStamps stamps = StampsHeld(c.held);
        const MagnetRect out = ApplyMainWindowRules(c.proposed, c.current, kMain, kA, stamps, kNow);
        EXPECT_EQ(Show(out), Show(c.expected)) << c.name;
    }
}

TEST(MainWindowRules, MainWindowDoesNotDockToItself) {
    // A fast drag up by 125 px would otherwise put the main window's bottom
    // on its own old top.
    MagnetSettings main{true, true, kA, true, true};
    SnapStamps stamps;
    const MagnetRect c = At(300, 400, 320, 136);
    const MagnetRect p = At(300, 275, 320, 136);
    // With no main rectangle the proposal lies in the work area, well away from its edges, and
    // comes back unchanged. The second call shows the same move measured against its own old
    // rectangle, which docks the bottom at 400.
    EXPECT_EQ(CorrectMove(main, stamps, kNow, p, c, kWork, std::nullopt), p);
    EXPECT_EQ(ApplyMainWindowRules(p, c, c, kA, stamps, kNow).bottom, 400);
}

TEST(MainWindowRules, RunAfterTheScreenRules) {
    // The screen snaps the top to 0, then the main window's bottom edge wins.
    MagnetSettings list{true, true, kA, false, true};
    SnapStamps stamps;
    const MagnetRect main = At(0, 0, 320, 10);
    // Moving up from 20 to 12, the top comes within A of the work area's 0. The main window's
    // bottom at 10 is then within A of that top and sets it to 10.
    const MagnetRect out =
        CorrectMove(list, stamps, kNow, At(0, 12, 320, 388), At(0, 20, 320, 388), kWork, main);
    EXPECT_EQ(Show(out), Show(At(0, 10, 320, 388)));
}

TEST(Glue, OneCoordinateTouchesAtAnyDistance) {
    const MagnetRect c = kMain;
    struct {
        const char* name;
        MagnetRect f;
        bool glued;
    } cases[] = {
        {"lyrics right of it, far below", At(620, 5000, 320, 388), true},
        {"playlist below it", At(300, 336, 320, 388), true},
        {"a window left of it", At(0, 0, 300, 50), true},
        {"a window above it, far right", At(3000, 100, 50, 100), true},
        {"one pixel apart", At(621, 200, 320, 388), false},
        {"overlapping", At(400, 250, 100, 100), false},
    };
    std::vector<MagnetRect> others;
    for (const auto& c2 : cases) {
        // Glue needs one edge to coincide exactly: the window at left 620 meets kMain's right of
        // 620 however far below it lies, but a one-pixel gap or an overlap does not count.
        EXPECT_EQ(TouchesForGlue(c, c2.f), c2.glued) << c2.name;
        others.push_back(c2.f);
    }
    // GluedWindows returns the indices of the touching rectangles in input order.
    EXPECT_EQ(GluedWindows(c, others), (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(WorkAreaSnap, EdgesWithin30) {
    const QRect work(0, 0, 1000, 800);
    struct {
        const char* name;
        QRect in;
        QPoint out;
    } cases[] = {
        {"30 from the left", QRect(30, 300, 316, 44), QPoint(0, 300)},
        {"31 from the left is free", QRect(31, 300, 316, 44), QPoint(31, 300)},
        {"20 beyond the left", QRect(-20, 300, 316, 44), QPoint(0, 300)},
        {"right edge 25 inside", QRect(659, 300, 316, 44), QPoint(684, 300)},
        {"bottom 10 below", QRect(300, 766, 316, 44), QPoint(300, 756)},
        {"top-left corner", QRect(12, -7, 316, 44), QPoint(0, 0)},
        {"wider than the screen sticks left", QRect(-10, 300, 1010, 44), QPoint(0, 300)},
    };
    // A right edge at 659 + 316 = 975 is 25 inside 1000 and moves to 684. A bottom at 766 + 44 =
    // 810 is 10 below 800 and moves to 756. A window wider than the work area ends with its left
    // on the left edge. Only the top-left moves; the size stays.
    for (const auto& c : cases) {
        const QRect out = SnapToWorkArea(c.in, work);
        EXPECT_EQ(out.topLeft(), c.out) << c.name;
        EXPECT_EQ(out.size(), c.in.size()) << c.name;
    }
    // A panel on the left: the work area starts at 40.
    EXPECT_EQ(SnapToWorkArea(QRect(60, 300, 100, 40), QRect(40, 0, 960, 800)).left(), 40);
    // An empty work area leaves the rectangle as it is.
    EXPECT_EQ(SnapToWorkArea(QRect(5, 5, 10, 10), QRect()), QRect(5, 5, 10, 10));
}

}  // namespace
}  // namespace sonari
