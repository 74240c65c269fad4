// What the desktop sees of the player: the main window cut to its skin's
// shape, and one task bar button titled with the application's title.
#include <gtest/gtest.h>

#include <QWindow>

#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

TEST(DesktopPresence, MainWindowTakesItsSkinsShape) {
    WindowHarness h;
    const QRegion shape = h.main().mask();
    ASSERT_FALSE(shape.isEmpty());
    // The see-through pixels of the rounded upper corners.
    for (QPoint p :
         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(319, 0), QPoint(318, 0), QPoint(319, 1)})
        EXPECT_FALSE(shape.contains(p)) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(1, 1), QPoint(2, 0), QPoint(0, 2), QPoint(160, 70), QPoint(0, 135),
                     QPoint(319, 135)})
        EXPECT_TRUE(shape.contains(p)) << p.x() << "," << p.y();
    // The playlist's face has no see-through pixel: a full rectangle.
    EXPECT_EQ(h.list().mask(), QRegion(h.list().rect()));
}

TEST(DesktopPresence, OneTaskBarButtonTitledSonari) {
    WindowHarness h;
    const std::vector<QWidget*> windows = h.main().OwnWindows();
    EXPECT_NE(h.main().windowType(), Qt::Tool);
    ASSERT_NE(h.main().windowHandle(), nullptr);
    EXPECT_EQ(h.main().windowHandle()->title(), "Sonari");
    EXPECT_EQ(h.main().windowTitle(), "plimo play");
    for (std::size_t i = 1; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->windowType(), Qt::Tool) << windows[i]->windowTitle().toStdString();
    // Still their own captions and still hidden until shown.
    EXPECT_EQ(h.list().windowTitle(), "PlayList");
    EXPECT_FALSE(h.list().isVisible());
}

}  // namespace
}  // namespace sonari
