// The magnets on the real windows, driven through the skin's drag loop as a
// user's drag drives them.
#include <gtest/gtest.h>

#include "app/mini_play.h"
#include "app/window_magnets.h"
#include "lyrics/lrc_show.h"
#include "magnet/ob_form_magnet.h"
#include "skin/window_drag.h"
#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

struct MagnetHarness : WindowHarness {
    MagnetHarness() {
        WindowMagnets& m = app->Magnets();
        for (TOBFormMagnet* magnet : {m.MainPlay.get(), m.PlayList.get(), m.LrcShow.get()})
            magnet->SetClock([this] { return now; });
        main().move(300, 200);  // 320 x 136
    }
    QWidget& lyrics() { return *app->Windows().LrcShow; }
    // Drags `window` by the given distance from a point inside it.
    void Drag(QWidget& window, QPoint by) {
        WindowDragLoop loop;
        const QPoint at = window.pos() + QPoint(5, 5);
        loop.Press(&window, at);
        loop.Move(at + by);
        loop.Release();
        now += 10;
    }
    std::int64_t now = 1000;
};

TEST(WindowMagnets, MainWindowCarriesTouchingWindowsShownOrNot) {
    MagnetHarness h;
    h.list().move(300, 336);     // below, hidden
    h.lyrics().move(620, 5000);  // right of it, far below
    h.lyrics().show();
    h.app->Windows().miniplay->move(1000, 700);  // touching nothing

    h.Drag(h.main(), QPoint(100, 50));
    EXPECT_EQ(h.main().pos(), QPoint(400, 250));
    EXPECT_EQ(h.list().pos(), QPoint(400, 386));
    EXPECT_EQ(h.lyrics().pos(), QPoint(720, 5050));
    EXPECT_EQ(h.app->Windows().miniplay->pos(), QPoint(1000, 700));

    // Dragged to 10 px from the work area's left edge the main window snaps
    // to it; the glued windows move by the snapped offset and stay touching.
    h.Drag(h.main(), QPoint(-390, 0));
    EXPECT_EQ(h.main().pos(), QPoint(0, 250));
    EXPECT_EQ(h.list().pos(), QPoint(0, 386));
    EXPECT_EQ(h.lyrics().pos(), QPoint(320, 5050));
}

TEST(WindowMagnets, SteadyDragHoldsTheSnapThenJumpsAfterAPause) {
    MagnetHarness h;
    h.main().move(40, 200);
    WindowDragLoop loop;
    QPoint at(100, 250);
    loop.Press(&h.main(), at);
    std::vector<int> lefts;
    for (int step = 0; step < 8; ++step) {
        at.rx() -= 5;
        loop.Move(at);
        lefts.push_back(h.main().x());
        h.now += 20;
    }
    // Snapped at 15 from the edge, then held while the pointer goes on: no
    // jitter back inwards.
    EXPECT_EQ(lefts, (std::vector<int>{35, 30, 25, 20, 0, 0, 0, 0}));
    h.now += 300;  // a pause, then a push 5 px beyond the edge
    at.rx() -= 5;
    loop.Move(at);
    EXPECT_EQ(h.main().x(), -15);
    at.rx() -= 1;  // and it is free
    loop.Move(at);
    EXPECT_EQ(h.main().x(), -16);
}

TEST(WindowMagnets, PlaylistDocksUnderTheMainWindowWithoutGluing) {
    MagnetHarness h;
    h.list().move(300, 360);
    h.lyrics().move(620, 360);         // touches the playlist's right edge
    h.Drag(h.list(), QPoint(0, -16));  // 8 px under the main window
    EXPECT_EQ(h.list().pos(), QPoint(300, 336));
    EXPECT_EQ(h.lyrics().pos(), QPoint(620, 360));
}

TEST(WindowMagnets, InactiveCorrectsAndGluesNothing) {
    MagnetHarness h;
    h.app->Magnets().MainPlay->SetActive(false);
    h.list().move(300, 336);
    h.Drag(h.main(), QPoint(-290, 0));
    EXPECT_EQ(h.main().pos(), QPoint(10, 200));
    EXPECT_EQ(h.list().pos(), QPoint(300, 336));
}

TEST(WindowMagnets, TheHookGoesWithTheMagnet) {
    QWidget window;
    auto magnet = std::make_unique<TOBFormMagnet>(&window, TOBFormMagnet::Environment{});
    EXPECT_TRUE(WindowMoveHook(&window));
    magnet.reset();
    EXPECT_FALSE(WindowMoveHook(&window));
    // A window destroyed first takes its hook along; the magnet then leaves
    // it alone.
    auto owner = std::make_unique<QWidget>();
    magnet = std::make_unique<TOBFormMagnet>(owner.get(), TOBFormMagnet::Environment{});
    owner.reset();
    magnet.reset();
}

}  // namespace
}  // namespace sonari
