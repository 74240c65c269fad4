// The list as the user sees and handles it: no focus mark without a
// selection, menu states after clearing, double click below the rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTreeView>

#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_launcher.h"
#include "playlist/play_list.h"
#include "playlist/playlist_host.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

// CountingHost only counts btn1Click calls in plays; IsPlaying always reports false.
struct CountingHost : PlaylistHost {
    void btn1Click() override { ++plays; }
    void btn3Click() override {}
    bool IsPlaying() const override { return false; }
    void N81Click() override {}
    void N9Click() override {}
    void PlaylistHidden() override {}
    void ShowTagEditor() override {}
    QMenu* MainMenu() override { return nullptr; }
    int plays = 0;
};

struct PlayListView : ::testing::Test {
    test::TempDir dir;
    CountingHost host;
    FakeDialogs dialogs;
    FakeLauncher launcher;
    TPlayList list{host, dialogs, launcher, SavedListPaths{dir.File("plimo.log"), {}}};

    // SetUp adds two entries, shows and activates the window and focuses the view. Painting then
    // happens as it would for a user with focus, which the focus-mark test relies on.
    void SetUp() override {
        list.AddEntries({"/m/a.mp3", "/m/b.mp3"});
        list.show();
        QApplication::setActiveWindow(&list);
        list.lv1->setFocus(Qt::TabFocusReason);
    }
    // Whether any pixel of row `row` has colour (a highlight or focus mark;
    // the list's texts and background are grey).
    bool RowHasColour(int row) {
        const QRect rect = list.lv1->visualRect(list.Model().index(row, 0));
        const QImage shot = list.lv1->viewport()->grab().toImage();
        // The scan covers the full viewport width across the row's height. A pixel counts as
        // coloured when its channels differ, so (200,200,200) is grey but (48,140,198) is not.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() != c.green() || c.green() != c.blue())
                    return true;
            }
        }
        return false;
    }
    // DoubleClickAt sends press, release, double-click and release to the viewport in that order.
    // Release events carry no held buttons; the other events hold the left button.
    void DoubleClickAt(QPoint at) {
        QWidget* viewport = list.lv1->viewport();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }
};

// Index -1 must leave row 0 unmarked even though the view has focus. Selecting row 1 colours it,
// and clearing the selection removes the colour again.
TEST_F(PlayListView, NoFocusMarkWithoutASelection) {
    ASSERT_EQ(list.CurrentIndex(), -1);
    EXPECT_FALSE(RowHasColour(0));
    list.SetCurrentIndex(1);
    EXPECT_TRUE(RowHasColour(1));  // the selected row is marked
    list.SetCurrentIndex(-1);
    EXPECT_FALSE(RowHasColour(1));
}

// After N6 empties the list, every per-entry action must report disabled even though a row was
// selected; a failure names the action by its text.
TEST_F(PlayListView, ClearingTheListDisablesTheEntryCommands) {
    list.SetCurrentIndex(0);
    ASSERT_TRUE(list.N1->isEnabled());
    list.N6->trigger();
    EXPECT_EQ(list.Count(), 0);
    for (QAction* item : {list.N1, list.N2, list.N3, list.N4, list.N5, list.N11})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
}

// A double click 40 pixels below the last row hits no item, yet it plays the selected row once and
// keeps the selection. A double click on the row adds exactly one play, not two. With no
// selection, an empty-area double click plays nothing.
TEST_F(PlayListView, DoubleClickBelowTheRowsPlaysTheSelectedRow) {
    list.SetCurrentIndex(1);
    const QRect last = list.lv1->visualRect(list.Model().index(1, 0));
    DoubleClickAt(QPoint(20, last.bottom() + 40));
    EXPECT_EQ(host.plays, 1);
    EXPECT_EQ(list.CurrentIndex(), 1);

    DoubleClickAt(last.center());  // on the row: once, not twice
    EXPECT_EQ(host.plays, 2);

    list.SetCurrentIndex(-1);
    DoubleClickAt(QPoint(20, last.bottom() + 40));
    EXPECT_EQ(host.plays, 2);
}

}  // namespace
}  // namespace sonari
