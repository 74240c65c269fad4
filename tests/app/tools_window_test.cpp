// The main menu's utility items, web links, about box and mini mode on the
// real windows; the launcher only records.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "app/about.h"
#include "resources/about_picture.h"

#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;
using Kind = FakeLauncher::Kind;
using Call = FakeLauncher::Call;

// Sends a synchronous mouse event at a local point and its global mapping, so handlers have
// finished when it returns.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The pointer comes over `at`, presses and releases the left button.
void Click(QWidget* widget, QPoint at) {
    Mouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// The expected Calls list follows the trigger order: the two power items start programs with one
// argument each, and the two link items open URLs with no arguments.
TEST(UtilityMenuItems, ReachOnlyTheRecordingLauncherWithTheirCommands) {
    WindowHarness h;
    TMainPlay& m = h.main();
    m.N51->trigger();
    m.N52->trigger();
    m.SinaBlog1->trigger();
    m.Qzone1->trigger();
    EXPECT_EQ(h.launcher->Calls(),
              (std::vector<Call>{{Kind::StartProgram, "systemctl", {"poweroff"}},
                                 {Kind::StartProgram, "systemctl", {"reboot"}},
                                 {Kind::OpenUrl, "https://sonari.example.org/cm/list", {}},
                                 {Kind::OpenUrl, "https://sonari.example.org/blog/", {}}}));
    EXPECT_EQ(m.SinaBlog1->text(), "我的网站 | Sonari 音乐小站");
    EXPECT_EQ(m.Qzone1->text(), "我的博客 | Sonari 开发手记");
}

TEST(UtilityMenuItems, ToolsNotInstalledAreGreyedWhenTheMenuOpens) {
    WindowHarness h;
    TMainPlay& m = h.main();
    h.launcher->SetMissing({"dconf-editor"});
    // Availability is checked only when the menu is about to show, so the signal is emitted again
    // after each change to the missing list.
    emit m.N46->menu()->aboutToShow();
    // Only the item for the missing tool is greyed; the other tools stay enabled.
    EXPECT_FALSE(m.N49->isEnabled());
    EXPECT_TRUE(m.N47->isEnabled() && m.Ping1->isEnabled() && m.N48->isEnabled());
    h.launcher->SetMissing({});
    emit m.N46->menu()->aboutToShow();
    EXPECT_TRUE(m.N49->isEnabled());
}

TEST(AboutBox, OpensBesideTheMainWindowFadingInAndAgainWhereverItMoved) {
    WindowHarness h;
    TMainPlay& m = h.main();
    Tabout& about = *h.app->Windows().about;
    m.setGeometry(100, 200, 320, 136);
    m.N11->trigger();
    EXPECT_TRUE(about.isVisible());
    // The box opens against the main window's right edge at the same y: 100 + 320 = 420.
    EXPECT_EQ(about.pos(), QPoint(420, 200));
    EXPECT_EQ(about.size(), QSize(480, 300));
    EXPECT_EQ(about.windowTitle(), "简明介绍");
    EXPECT_TRUE(about.PictureError().isEmpty());
    EXPECT_EQ(about.Img1->pixmap().size(), QSize(729, 425));
    // Full opacity is set by hand so that the check after the second open can detect a new fade.
    about.setWindowOpacity(1.0);
    // Near the right edge nothing is clamped.
    m.move(1700, 50);
    m.N11->trigger();
    // 1700 + 320 = 2020, past the screen, and the box stays there.
    EXPECT_EQ(about.pos(), QPoint(2020, 50));
    EXPECT_LT(about.windowOpacity(), 1.0);  // fading in again
    // A click anywhere on the picture closes the box.
    Click(about.Img1, QPoint(400, 280));
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutBox, CreditsStartAtTheBottomAndScrollAPixelAStepEvenWhileHidden) {
    WindowHarness h;
    Tabout& about = *h.app->Windows().about;
    EXPECT_EQ(about.tmr1.interval(), 50);
    // The credits timer runs from construction, before the box is ever shown.
    EXPECT_TRUE(about.tmr1.isActive());
    const int start = about.Label3->y();
    // The credits start with their bottom edge on the box's 300-pixel bottom.
    EXPECT_EQ(start + about.Label3->height(), 300);
    EXPECT_TRUE(about.Label3->text().contains("版本：1.9.2.3   编译日期：2016-04-20"));
    about.tmr1Timer();
    EXPECT_EQ(about.Label3->y(), start - 1);
    // Places the label one pixel short of being fully above the top; the next tick takes it past
    // and it restarts at y 260.
    about.Label3->move(about.Label3->x(), 1 - about.Label3->height());
    about.tmr1Timer();
    EXPECT_EQ(about.Label3->y(), 260);
}

TEST(AboutBox, CorruptOrTruncatedPictureGivesABoxWithoutAPicture) {
    const QByteArray good = AboutPictureBytes();
    // One input is a truncated copy of the good picture and the other a short malformed byte
    // string; both must fail to decode.
    for (const QByteArray& bytes : {good.left(good.size() / 3), QByteArray("\xFF\xD8\xFF junk")}) {
        Tabout about(bytes);
        EXPECT_TRUE(about.Img1->pixmap().isNull());
        EXPECT_TRUE(about.PictureError().startsWith("图片无法解码："));
        // Even without a picture the box still shows, and a click on the empty picture label still
        // closes it.
        about.ShowBeside(QRect(0, 0, 320, 136));
        EXPECT_TRUE(about.isVisible());
        Click(about.Img1, QPoint(10, 100));
        EXPECT_FALSE(about.isVisible());
    }
}

}  // namespace
}  // namespace sonari
