// What a user trips over between the windows: the playlist's mark and
// window in step through the tray, and arrow keys that belong to an open
// menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeView>

#include "skin/vs_slider.h"
#include "support/pump.h"
#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

struct PlaylistMark : ::testing::Test {
    WindowHarness h;
    void SetUp() override {
        h.main().jzlstTimer();
        h.main().show();
        h.AddPlayable({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
        h.list().SetCurrentIndex(0);
        ASSERT_TRUE(h.tray().IsVisible());
    }
    // The mark (checked = hidden) says what the window does.
    void ExpectInStep() { EXPECT_EQ(h.main().N70->isChecked(), !h.list().isVisible()); }
};

// "下一首" from the tray menu while the player sits in the tray: the list is
// hidden by the minimise, not by the user.
TEST_F(PlaylistMark, NextFromTheTrayKeepsTheShownListForTheRestore) {
    h.main().VsHotSpot1Click();
    h.main().N25->trigger();
    EXPECT_FALSE(h.list().isVisible());
    EXPECT_FALSE(h.main().N70->isChecked());
    h.tray().FireDoubleClick();
    EXPECT_TRUE(h.list().isVisible());
    ExpectInStep();
}

// A list the user had hidden does not pop up alone while the player is in
// the tray; it comes back with the main window.
TEST_F(PlaylistMark, NextFromTheTrayBringsAHiddenListBackWithThePlayer) {
    h.main().N70->trigger();
    ASSERT_FALSE(h.list().isVisible());
    h.main().VsHotSpot1Click();
    h.main().N25->trigger();
    EXPECT_FALSE(h.list().isVisible());
    h.tray().FireDoubleClick();
    EXPECT_TRUE(h.main().isVisible());
    EXPECT_TRUE(h.list().isVisible());
    ExpectInStep();
}

// The mark toggled from the tray menu while in the tray takes effect on
// the restore.
TEST_F(PlaylistMark, MarkToggledWhileInTheTray) {
    h.main().VsHotSpot1Click();
    h.main().N70->trigger();  // hide
    h.tray().FireDoubleClick();
    EXPECT_FALSE(h.list().isVisible());
    ExpectInStep();

    h.main().VsHotSpot1Click();
    h.main().N70->trigger();  // show
    EXPECT_FALSE(h.list().isVisible());
    h.tray().FireDoubleClick();
    EXPECT_TRUE(h.list().isVisible());
    ExpectInStep();
}

// Down moves through an open menu; it must not also turn the music down,
// whichever widget the key is addressed to.
TEST(Keys, ArrowsStayWithAnOpenPopupMenu) {
    WindowHarness h;
    h.main().jzlstTimer();
    QApplication::setActiveWindow(&h.list());
    h.list().lv1->setFocus();
    h.main().mainpop->popup(QPoint(100, 100));
    ASSERT_TRUE(test::PumpUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    for (QWidget* target : {QApplication::focusWidget(), QApplication::activePopupWidget()}) {
        for (int key : {Qt::Key_Down, Qt::Key_Left}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
        }
    }
    EXPECT_EQ(h.main().trackbar2->Position(), 100);
    h.main().mainpop->hide();
    test::PumpUntil([] { return QApplication::activePopupWidget() == nullptr; });
}

}  // namespace
}  // namespace sonari
