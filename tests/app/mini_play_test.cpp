// The mini player: its buttons over a recording host, and mini mode in and
// out on the real windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "app/edge_hide.h"
#include "app/mini_play.h"
#include "app/mini_play_host.h"
#include "meter/sky_audio_meter.h"
#include "platform/fake/fake_wave_in.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_skin.h"
#include "skin/window_drag.h"
#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

// Builds the event with the local point and the same point mapped to global coordinates, then
// delivers it with sendEvent, so the widget's handlers have run by the time the call returns.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget) {
    // The centre of the widget's own rect is inside any hot spot, whatever its size in the layout.
    const QPoint at = widget->rect().center();
    // The move comes before the press so the widget sees the pointer arrive first, as a real click
    // would.
    Mouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Stands in for the main window: each command appends its name to calls, so a test can compare the
// exact order of commands; IsPlaying reports the flag the test sets, and MainMenu hands out an
// empty menu owned by the host.
struct RecordingHost : MiniPlayHost {
    std::vector<std::string> calls;
    bool playing = false;
    QMenu menu;

    bool IsPlaying() const override { return playing; }
    void btn1Click() override { calls.push_back("btn1Click"); }
    void btn2Click() override { calls.push_back("btn2Click"); }
    void btn4Click() override { calls.push_back("btn4Click"); }
    void btn5Click() override { calls.push_back("btn5Click"); }
    void VsHotSpot1Click() override { calls.push_back("VsHotSpot1Click"); }
    QMenu* MainMenu() override { return &menu; }
    void BackFromMiniMode() override { calls.push_back("BackFromMiniMode"); }
    void ExitFromMiniMode() override { calls.push_back("ExitFromMiniMode"); }
};

TEST(MiniPlayer, TheMiniMeterFollowsThePlayerAndAClickSwitchesItsView) {
    RecordingHost host;
    Tminiplay mini(host);
    // The meter gets its input from FakeWaveIn whenever the timer activates it.
    mini.am1->Meter().SetWaveInFactory([] { return std::make_unique<FakeWaveIn>(); });
    const MeterSettings& s = mini.am1->Settings();
    EXPECT_EQ(s.AMStyle, TSkyAMStyle::smsSpectrum);
    EXPECT_EQ(s.WaveMode, TSkyWaveMode::svmNubby);
    EXPECT_EQ(s.ForeColor, qRgb(155, 224, 39));
    EXPECT_EQ(s.DataStep, 1);
    EXPECT_EQ(s.DataScale, 500);
    // Only host.playing changes between the three timer calls, so the meter is active exactly
    // while the host reports playing.
    mini.waveTimer();
    EXPECT_FALSE(mini.am1->Active());
    host.playing = true;
    mini.waveTimer();
    EXPECT_TRUE(mini.am1->Active());
    EXPECT_EQ(s.FreqWidth, 2);  // the timer's width 0 is out of range
    host.playing = false;
    mini.waveTimer();
    EXPECT_FALSE(mini.am1->Active());
    // Emitting Click directly, without a mouse event, is enough to move the meter from the
    // spectrum view to the oscillograph.
    emit mini.am1->Click();
    EXPECT_EQ(mini.am1->AMStyle(), TSkyAMStyle::smsOscillograph);
}

TEST(MiniPlayer, ButtonsRunTheMainWindowsCommandsWhereTheLayoutPutsThem) {
    RecordingHost host;
    Tminiplay mini(host);
    EXPECT_EQ(mini.size(), QSize(316, 44));
    EXPECT_EQ(mini.windowTitle(), "Sonari");
    const std::pair<TVsHotSpot*, QRect> layout[] = {
        {mini.vsleft, {12, 5, 35, 35}},   {mini.vsplay, {60, 5, 35, 36}},
        {mini.vsright, {108, 5, 36, 35}}, {mini.vsmin, {264, 8, 12, 12}},
        {mini.vsback, {276, 7, 14, 14}},  {mini.vsclose, {291, 7, 15, 13}},
    };
    // The failure message names the spot's graphic, so a wrong rectangle shows which button moved.
    for (const auto& [spot, where] : layout)
        EXPECT_EQ(spot->geometry(), where) << spot->GraphicName().toStdString();
    EXPECT_EQ(mini.am1->geometry(), QRect(161, 5, 92, 34));
    // The store holds "Prev.bmp", "Play.bmp", "next.bmp": the buttons show.
    EXPECT_FALSE(mini.vsleft->Bitmap().isNull());
    EXPECT_FALSE(mini.vsright->Bitmap().isNull());

    // vsplay is left out here because its click goes through the picture rule, not through the
    // host; the clicks map to btn4Click, btn5Click, VsHotSpot1Click, BackFromMiniMode and
    // ExitFromMiniMode in this order.
    for (TVsHotSpot* spot : {mini.vsleft, mini.vsright, mini.vsmin, mini.vsback, mini.vsclose})
        Click(spot);
    // The point (200, 40) is on the bare skin: the meter spans y 5 to 38, so y 40 is below it. A
    // double click there sends the host a second BackFromMiniMode.
    Mouse(mini.VsSkin1, QEvent::MouseButtonDblClick, QPoint(200, 40), Qt::LeftButton,
          Qt::LeftButton);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"btn4Click", "btn5Click", "VsHotSpot1Click",
                                                    "BackFromMiniMode", "ExitFromMiniMode",
                                                    "BackFromMiniMode"}));
    EXPECT_EQ(mini.vsmin->toolTip(), "最小化");
    EXPECT_EQ(mini.vsback->toolTip(), "主窗体");
    EXPECT_EQ(mini.vsclose->toolTip(), "退出");
    EXPECT_EQ(mini.VsSkin1->toolTip(), "~Sonari，静听精彩~");
}

TEST(MiniPlayer, WaveRunsFromTheFirstShowOn) {
    RecordingHost host;
    Tminiplay mini(host);
    // The wave timer is idle until the window is first shown.
    EXPECT_FALSE(mini.wave.isActive());
    mini.show();
    EXPECT_TRUE(mini.wave.isActive());
    EXPECT_EQ(mini.wave.interval(), 50);
    mini.hide();
    // Hiding does not stop the timer; the meter follows the player, not the window's visibility.
    EXPECT_TRUE(mini.wave.isActive());
}

// h is declared first, so it is built before the references to its windows are bound.
struct MiniMode : ::testing::Test {
    WindowHarness h;
    TMainPlay& main = h.main();
    TPlayList& list = h.list();
    Tminiplay& mini = *h.app->Windows().miniplay;

    void SetUp() override {
        // The start-up placement runs by hand here so the positions the tests expect do not depend
        // on when its timer fires.
        main.jzlstTimer();  // main at 800, 472; the list under it
        main.show();
    }
    QString Picture() const { return mini.vsplay->GraphicName(); }
};

TEST_F(MiniMode, EnteringParksBothWindowsBeyondTheEdgeAndAgainOnF5) {
    main.N80->trigger();
    // The y coordinate is kept; x 1921 matches MiniModeParkedLeft for a 1920-pixel-wide screen.
    // The list stays 136 pixels under the main window (472 + 136 = 608).
    EXPECT_EQ(main.pos(), QPoint(1921, 472));
    EXPECT_EQ(list.pos(), QPoint(1921, 608));
    EXPECT_TRUE(main.isVisible() && list.isVisible());  // moved, not hidden
    EXPECT_TRUE(mini.isVisible());
    // The mini player takes the main window's old place, 800, 472.
    EXPECT_EQ(mini.pos(), QPoint(800, 472));  // where the main window stood
    EXPECT_EQ(Picture(), "play.bmp");
    // F5 again (here through the hot spot) moves them again; the mini player stays.
    main.move(100, 50);
    // After the move to 100, 50, parking again keeps the new y and gives 1921, 50.
    Click(main.VsHotSpot5);
    EXPECT_EQ(main.pos(), QPoint(1921, 50));
    EXPECT_TRUE(mini.isVisible());
    // The mini player carries F5 and the other menu shortcuts.
    EXPECT_TRUE(mini.actions().contains(main.N80));
}

TEST_F(MiniMode, EnteredWhilePausedShowsPlayAndItsClickResumes) {
    h.AddPlayable({"/m/a.mp3"});
    list.SetCurrentIndex(0);
    main.btn1Click();
    // Pumping delivers the device's queued notices before mini mode is entered.
    h.Pump();
    main.N80Click();
    // The track is playing on entry, so the button offers pause.
    EXPECT_EQ(Picture(), "pause.bmp");
    Click(mini.vsplay);
    EXPECT_EQ(h.device->Mode(), DeviceMode::Paused);
    EXPECT_EQ(Picture(), "play.bmp");
    // Entering again while paused picks the picture from the paused state.
    main.N80Click();
    EXPECT_EQ(Picture(), "play.bmp");
    Click(mini.vsplay);
    h.Pump();
    EXPECT_EQ(h.device->Mode(), DeviceMode::Playing);
    EXPECT_EQ(h.device->OpenCount(), 1);  // resumed, not opened again
    EXPECT_EQ(Picture(), "pause.bmp");
    // The picture found for "pause.bmp" is the store's "Pause.bmp".
    EXPECT_FALSE(mini.vsplay->Bitmap().isNull());
}

TEST_F(MiniMode, WhilePlayingTheSkinsHintFollowsTheTrayTip) {
    h.AddPlayable({"/m/a.mp3"});
    list.SetCurrentIndex(0);
    main.btn1Click();
    h.Pump();
    main.Timer1Timer();
    EXPECT_EQ(mini.VsSkin1->toolTip(), h.tray().Tip());
    // The title comes from the file name a.mp3 and is followed by a carriage return.
    EXPECT_TRUE(mini.VsSkin1->toolTip().startsWith("a\r"));
}

TEST_F(MiniMode, PlayWithNothingSelectedFlipsThePictureAnyway) {
    // Nothing is selected or added, so the click cannot open a file; the picture flips anyway.
    main.N80Click();
    Click(mini.vsplay);
    EXPECT_EQ(Picture(), "pause.bmp");
    EXPECT_EQ(h.device->OpenCount(), 0);
    Click(mini.vsplay);
    EXPECT_EQ(Picture(), "play.bmp");
}

// Records the order in which windows are shown.
struct ShowOrder : QObject {
    std::vector<QObject*> shown;
    // Returns false so the Show event still reaches the watched window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            shown.push_back(watched);
        return false;
    }
};

TEST_F(MiniMode, BackCentresAndShowsMainThenPlaylistEvenAHiddenOne) {
    for (bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double click" : "vsback");
        // Hiding the playlist first proves that going back shows it even though the user had
        // hidden it.
        main.N70Click();  // the user hides the playlist
        ASSERT_FALSE(list.isVisible());
        main.N80Click();
        main.hide();  // as minimising would
        ShowOrder order;
        // The filters go on after mini mode is entered, so only the shows caused by going back are
        // recorded.
        main.installEventFilter(&order);
        list.installEventFilter(&order);
        if (doubleClick)
            Mouse(mini.VsSkin1, QEvent::MouseButtonDblClick, QPoint(200, 40), Qt::LeftButton,
                  Qt::LeftButton);
        else
            Click(mini.vsback);
        EXPECT_FALSE(mini.isVisible());
        EXPECT_EQ(main.pos(), QPoint(800, 472));
        EXPECT_EQ(list.pos(), QPoint(800, 608));
        // The main window is shown before the playlist.
        EXPECT_EQ(order.shown, (std::vector<QObject*>{&main, &list}));
        EXPECT_TRUE(main.N70->isChecked());  // the mark stays as it was
        main.removeEventFilter(&order);
        list.removeEventFilter(&order);
        // Clearing the mark makes the second pass start from the same state as the first.
        main.N70->setChecked(false);
    }
}

TEST_F(MiniMode, RestoreClosesTheMiniPlayerButLeavesThePlaylistAsItWas) {
    main.N70Click();
    main.N80Click();
    // Restore hides the mini player and puts the windows back, but the playlist the user hid stays
    // hidden.
    main.N4Click();
    EXPECT_FALSE(mini.isVisible());
    EXPECT_EQ(main.pos(), QPoint(800, 472));
    EXPECT_EQ(list.pos(), QPoint(800, 608));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(list.isVisible());
}

TEST_F(MiniMode, DraggedWithin30PixelsOfTheWorkAreasEdgeItSnaps) {
    h.screen->SetWorkArea({0, 0, 1600, 900});  // asked at each move
    // The hook is the one installed on the mini player; the assertion stops the test before
    // calling an empty hook.
    const MoveHook hook = WindowMoveHook(&mini);
    ASSERT_TRUE(hook);
    // With a 1600 × 900 work area: x 25 and x −29 are within 30 of the left edge and snap to 0.
    // 1270 + 316 = 1586 lies 14 from the right edge, so x becomes 1600 − 316 = 1284; 840 + 44 =
    // 884 lies 16 from the bottom, so y becomes 900 − 44 = 856. Both coordinates in 31, 31 are
    // more than 30 away, so nothing moves.
    const std::pair<QRect, QRect> cases[] = {
        {{25, 300, 316, 44}, {0, 300, 316, 44}},
        {{-29, 300, 316, 44}, {0, 300, 316, 44}},
        {{1270, 840, 316, 44}, {1284, 856, 316, 44}},
        {{31, 31, 316, 44}, {31, 31, 316, 44}},
    };
    for (const auto& [proposed, snapped] : cases)
        EXPECT_EQ(hook(proposed), snapped);
}

TEST(MiniModeEdge, TheEdgeWatchParksTheMainWindowAtTheRightAndShowsItOnTheStrip) {
    WindowHarness h;
    // The offscreen platform's own screen, so windows are found under the pointer.
    h.screen->SetGeometry({0, 0, 800, 600});
    // The start-up placement, done now: on a slow run its timer would fire
    // in the middle and move the windows this test places.
    h.main().jzlstTimer();
    QPoint pointer(100, 590);
    // The edge watch reads this variable instead of the real cursor, so the test moves the pointer
    // by assigning to it.
    h.main().EdgeHider().SetPointer([&pointer] { return pointer; });
    h.main().move(240, 100);
    h.list().move(240, 236);
    h.main().show();
    h.list().show();
    h.Pump();
    // The main and list windows are moved off the screen here, to the right.
    h.main().N80Click();
    // One tick of the edge watch: qq1Timer runs, qq2Timer runs only if the first one started it,
    // and the pump delivers what they posted.
    auto tick = [&h] {
        h.main().qq1Timer();
        if (h.main().qq2.isActive())
            h.main().qq2Timer();
        h.Pump();
    };
    tick();
    // The pointer is far from the strip, so the windows sit at 800 − 4 = 796, with a 4-pixel strip
    // showing at the right edge.
    EXPECT_EQ(h.main().pos(), QPoint(796, 100));
    EXPECT_EQ(h.list().pos(), QPoint(796, 236));
    pointer = QPoint(798, 150);  // on the strip
    tick();
    // The pointer on the strip brings the 320-wide main window fully on screen against the edge:
    // 800 − 320 = 480.
    EXPECT_EQ(h.main().pos(), QPoint(480, 100));
    EXPECT_TRUE(h.app->Windows().miniplay->isVisible());
}

TEST_F(MiniMode, MinimiseTakesTheMiniPlayerAlong) {
    main.N80Click();
    // The minimise spot takes the hidden main window along with the mini player.
    Click(mini.vsmin);
    EXPECT_FALSE(mini.isVisible());
    EXPECT_FALSE(main.isVisible());
}

}  // namespace
}  // namespace sonari
