// Screen-edge hiding on the real windows: the timers read the windows and
// the pointer, hide both windows and bring them back.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "app/edge_hide.h"
#include "lyrics/lrc_show.h"
#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

struct EdgeHarness : WindowHarness {
    EdgeHarness() {
        // The offscreen platform's own screen, so that the program finds its
        // windows under the pointer.
        screen->SetGeometry({0, 0, 800, 600});
        main().EdgeHider().SetPointer([this] { return pointer; });
        main().show();
        list().show();
        Pump();
    }
    void Park(QPoint at) {
        main().move(at);
        list().move(at.x(), at.y() + main().height());
        Pump();
    }
    void Tick() {
        main().qq1Timer();
        if (main().qq2.isActive())
            main().qq2Timer();
        Pump();
    }
    QPoint pointer{700, 590};
};

TEST(EdgeHide, TopEdgeHidesToThePlaylistStripAndComesBack) {
    EdgeHarness h;
    h.Park({300, 2});
    h.Tick();
    EXPECT_TRUE(h.main().qq2.isActive());
    EXPECT_EQ(h.main().pos(), QPoint(300, 3 - 136 - 388));
    EXPECT_EQ(h.list().pos(), QPoint(300, 3 - 388));
    h.Tick();  // stays hidden
    EXPECT_EQ(h.main().pos(), QPoint(300, 3 - 136 - 388));

    h.pointer = QPoint(350, 1);  // on the 3-pixel strip
    EXPECT_EQ(TopLevelNameAt(h.pointer, h.main().OwnWindows()), "PlayList");
    h.Tick();
    EXPECT_FALSE(h.main().qq2.isActive());
    EXPECT_EQ(h.main().pos(), QPoint(300, 0));
    EXPECT_EQ(h.list().pos(), QPoint(300, 136));
}

TEST(EdgeHide, AnotherWindowOfTheProgramUnderThePointerCountsAsElsewhere) {
    EdgeHarness h;
    h.main().qq2.stop();
    h.Park({480, 100});  // flush right
    QWidget& lyrics = *h.app->Windows().LrcShow;
    lyrics.move(0, 0);
    lyrics.show();
    WindowHarness::Pump();
    h.pointer = QPoint(150, 150);
    EXPECT_EQ(TopLevelNameAt(h.pointer, h.main().OwnWindows()), "LrcShow");
    h.Tick();
    EXPECT_EQ(h.main().pos(), QPoint(796, 100));
    EXPECT_EQ(h.list().pos(), QPoint(796, 236));

    h.pointer = QPoint(798, 150);  // on the main window's strip
    h.Tick();
    EXPECT_EQ(h.main().pos(), QPoint(480, 100));
    EXPECT_EQ(h.list().pos(), QPoint(480, 236));
}

TEST(EdgeHide, TheRunningTimersHideTheParkedWindow) {
    EdgeHarness h;
    h.main().jzlstTimer();  // the start-up placement, done before we park
    h.Park({10, 100});      // left edge, pointer elsewhere
    h.main().qq2.start();
    // Both timers tick every 500 ms; the watch must not keep restarting the
    // hider. Waits for the hiding, however slow the machine.
    QElapsedTimer waited;
    waited.start();
    while (h.main().x() != 4 - 320 && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(h.main().pos(), QPoint(4 - 320, 100));
    EXPECT_EQ(h.list().pos(), QPoint(4 - 320, 236));
}

TEST(EdgeHide, FreeWindowStaysOnceTheHiderIsOff) {
    EdgeHarness h;
    h.main().qq2.stop();
    h.Park({300, 5});  // top 5: no edge for the watch
    h.Tick();
    EXPECT_EQ(h.main().pos(), QPoint(300, 5));
    // The hider still on from an earlier edge takes it, as it does at start.
    h.main().qq2.start();
    h.Tick();
    EXPECT_EQ(h.main().pos(), QPoint(300, 3 - 136 - 388));
}

}  // namespace
}  // namespace sonari
