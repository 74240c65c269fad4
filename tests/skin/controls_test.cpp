// The skinned panel and its controls on the offscreen platform, driven by
// synthesized mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <functional>
#include <memory>

#include "skin/skinned_window.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_label.h"
#include "skin/vs_skin.h"
#include "skin/vs_slider.h"

namespace sonari {
namespace {

// These colours are fully opaque. QImage::pixel on an RGB32 image also reports alpha 0xFF, so
// these values compare directly with pixel() results.
constexpr QRgb kFuchsia = 0xFFFF00FF;
constexpr QRgb kFace = 0xFFEEEEEE;
constexpr QRgb kThumbOn = 0xFF102030;
constexpr QRgb kThumbOff = 0xFF405060;

QImage MainFace() {
    QImage image(320, 136, QImage::Format_RGB32);
    image.fill(kFace);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3 - y; ++x) {
            image.setPixel(x, y, kFuchsia);  // a cut top-left corner
        }
    }
    return image;
}

// Column x of the normal frame has red x; the highlighted frame starts at 36.
QImage Prev() {
    QImage image(71, 35, QImage::Format_RGB32);
    for (int y = 0; y < 35; ++y) {
        for (int x = 0; x < 71; ++x) {
            image.setPixel(x, y, qRgb(x, 1, 2));
        }
    }
    image.setPixel(5, 5, kFuchsia);   // normal frame pixel (4, 5) at clip left 1
    image.setPixel(40, 5, kFuchsia);  // highlighted frame pixel (4, 5)
    return image;
}

QImage Thumb() {
    QImage image(16, 11, QImage::Format_RGB32);
    image.fill(kThumbOn);
    for (int y = 0; y < 11; ++y) {
        for (int x = 8; x < 16; ++x) {
            image.setPixel(x, y, kThumbOff);
        }
    }
    image.setPixel(0, 0, kFuchsia);
    return image;
}

void Mouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons held,
           Qt::MouseButton button = Qt::NoButton, std::optional<QPoint> global = {}) {
    // Builds one event with both the local and the global position and delivers it synchronously.
    // The global position defaults to the widget's own mapping of local, and a caller can override
    // it to fake screen motion without moving the widget.
    QMouseEvent event(type, QPointF(local), QPointF(global.value_or(widget->mapToGlobal(local))),
                      button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Press(QWidget* w, QPoint p) {
    // The left button is both the button that changed and the only button held.
    Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}
void Move(QWidget* w, QPoint p, Qt::MouseButtons held = Qt::NoButton) {
    // By default no button is held. Drags pass Qt::LeftButton explicitly.
    Mouse(w, QEvent::MouseMove, p, held);
}
void Release(QWidget* w, QPoint p) {
    // After a release nothing is held, and the left button is the one that changed.
    Mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton, Qt::LeftButton);
}

// The control's pixel as the window shows it: the panel with the control over it.
QRgb PixelOf(QWidget* control, QPoint p) {
    QWidget* panel = control->parentWidget();
    // Grabs the parent over the control's geometry so the panel and the control composite as they
    // do on screen. The point p is in the control's coordinates.
    return panel->grab(control->geometry()).toImage().pixel(p);
}

// Calls `seen` when `watched` receives an event of `type`.
class EventProbe : public QObject {
  public:
    EventProbe(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : m_type(type), m_seen(std::move(seen)) {
        // The probe sees events of the watched object before that object handles them.
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The callback runs before the watched object processes the event, so it captures state
        // from that exact moment.
        if (event->type() == m_type)
            m_seen();
        // Returning false lets the event continue to the watched object unchanged.
        return false;
    }

  private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

// The fixture: a composer holding three pictures, an 873x496 top-level form, and a TVsSkin on that
// form that draws its pictures from the composer.
class SkinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the face is added with an explicit depth of 32; the other two pictures use the
        // constructor's default.
        composer.Graphics().Add(TVsGraphic("sela-main.bmp", MainFace(), 32));
        composer.Graphics().Add(TVsGraphic("Prev.bmp", Prev()));
        composer.Graphics().Add(TVsGraphic("vallball_1.bmp", Thumb()));
        form = std::make_unique<QWidget>();
        form->resize(873, 496);
        // The skin is a raw pointer whose parent is the form, so it is destroyed when the
        // unique_ptr deletes the form.
        skin = new TVsSkin(form.get());
        skin->SetComposer(&composer);
    }

    // Declared before form, so the composer is destroyed after the form and its skin. The skin
    // holds the composer's address, so this order keeps that address valid for the skin's whole
    // life.
    TVsComposer composer;
    std::unique_ptr<QWidget> form;
    TVsSkin* skin = nullptr;
};

TEST_F(SkinTest, PlacementRulesThrowTheirMessages) {
    QWidget child(form.get());
    // Runs make() and returns the runtime_error message it throws, or "no error" if it returns
    // normally.
    const auto message = [](auto make) {
        try {
            make();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // A skin needs a top-level form as parent. A null parent and a parent that is a child widget
    // both throw the same message.
    EXPECT_EQ(message([] { TVsSkin s(nullptr); }), "TVsSkin needs to be placed on a form.");
    EXPECT_EQ(message([&] { TVsSkin s(&child); }), "TVsSkin needs to be placed on a form.");
    const std::string control = "Control needs to be placed on a TVsSkin component.";
    // Controls accept only a TVsSkin as parent. A form, a plain child or null all give the control
    // message.
    EXPECT_EQ(message([&] { TVsHotSpot h(form.get()); }), control);
    EXPECT_EQ(message([&] { TVsSlider s(&child); }), control);
    EXPECT_EQ(message([&] { TVsLabel l(nullptr); }), control);
    // The form was made frameless when the fixture placed the skin on it.
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The constructors that threw left nothing parented to child.
    EXPECT_TRUE(child.children().isEmpty());
}

TEST_F(SkinTest, PanelSizesItselfAndTheWindowAndShapesTheWindow) {
    // The upper-case name still finds "sela-main.bmp". Both the panel and the form take the
    // picture's 320x136 size.
    skin->SetGraphicName("SELA-MAIN.BMP");
    EXPECT_EQ(skin->geometry(), QRect(0, 0, 320, 136));
    EXPECT_EQ(form->size(), QSize(320, 136));
    EXPECT_TRUE(form->mask().isEmpty());  // clNone: no shape

    skin->SetMaskColor(clFuchsia);
    QRegion expected(QRect(0, 0, 320, 136));
    // The full rectangle minus the six staircase pixels of MainFace.
    expected -= QRegion(0, 0, 3, 1) + QRegion(0, 1, 2, 1) + QRegion(0, 2, 1, 1);
    // An empty XOR means the same pixel set, whatever rectangles each region is split into.
    EXPECT_TRUE(form->mask().xored(expected).isEmpty());

    skin->SetMaskColor(0x00010203);  // no pixel has it: the whole rectangle
    EXPECT_EQ(form->mask(), QRegion(0, 0, 320, 136));
    skin->SetMaskColor(clNone);
    EXPECT_TRUE(form->mask().isEmpty());
    // After clNone the stored region data is cleared as well as the window mask.
    EXPECT_TRUE(skin->RgnData().Empty());
}

// A window hidden at start gets its face's size at once, but its face is
// decoded and its shape set in its first show, before the window itself is
// told it shows; from then on it is the window built the ordinary way.
TEST(SkinPicturesTest, HiddenWindowsFaceWaitsForTheFirstShowAndThenLooksTheSame) {
    TVsGraphics faces;
    faces.Add(TVsGraphic("sela-main.bmp", MainFace(), 32));
    faces.Add(TVsGraphic("Prev.bmp", Prev()));
    // Both windows are built from these same serialized bytes, so any difference comes only from
    // when decoding happens.
    const QByteArray store = faces.WriteToBytes();

    QWidget now;
    // The first window is decoded and shaped at build time; the second, with
    // SkinPictures::WhenShown, waits for its first show.
    const SkinnedWindowParts built = BuildSkinnedWindow(&now, store, "sela-main.bmp", clFuchsia);
    QWidget later;
    const SkinnedWindowParts waiting =
        BuildSkinnedWindow(&later, store, "sela-main.bmp", clFuchsia, SkinPictures::WhenShown);
    ASSERT_FALSE(now.mask().isEmpty());
    EXPECT_FALSE(built.skin->PixelsWaiting());
    EXPECT_TRUE(waiting.skin->PixelsWaiting());
    // The waiting window already has the face's size even though no picture is decoded yet.
    EXPECT_EQ(later.size(), now.size());
    EXPECT_TRUE(later.mask().isEmpty());
    EXPECT_FALSE(waiting.composer->Graphics().Item(0).Decoded());
    EXPECT_FALSE(waiting.composer->Graphics().Item(1).Decoded());  // no control asked for it

    QRegion shapeWhenTold;
    EventProbe probe(&later, QEvent::Show, [&] { shapeWhenTold = later.mask(); });
    later.show();
    EXPECT_FALSE(waiting.skin->PixelsWaiting());
    EXPECT_EQ(shapeWhenTold, now.mask());
    EXPECT_EQ(later.mask(), now.mask());
    EXPECT_EQ(later.size(), now.size());
    // Pixel-identical grabs show that the late window paints exactly like the one built at once.
    EXPECT_EQ(later.grab().toImage(), now.grab().toImage());
}

TEST_F(SkinTest, UnknownNameKeepsTheSizeAndPaintsTheDottedPlaceholder) {
    skin->SetGraphicName("missing.bmp");
    // With an unknown name the bitmap is null and the skin keeps its earlier size, the form's
    // 873x496.
    EXPECT_TRUE(skin->Bitmap().isNull());
    EXPECT_EQ(skin->size(), QSize(873, 496));
    const QImage shot = skin->grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), 0xFF000000u);  // the dotted border
    // Away from the border, the placeholder shows the skin's palette window colour.
    EXPECT_EQ(shot.pixel(400, 200), skin->palette().window().color().rgb());
}

TEST_F(SkinTest, ChangeProcedureWaitsForEndUpdateAndFollowsTheStore) {
    int rebuilt = 0;
    skin->BeginUpdate();
    skin->SetGraphicName("sela-main.bmp");
    skin->SetMaskColor(clFuchsia);
    EXPECT_TRUE(skin->Bitmap().isNull());
    skin->EndUpdate();
    // EndUpdate applies both the name and the mask colour: the size becomes 320x136 and the region
    // is built.
    EXPECT_EQ(skin->size(), QSize(320, 136));
    EXPECT_FALSE(skin->RgnData().Empty());

    // A store reloaded with a smaller face re-runs the change procedure.
    TVsGraphics other;
    // A 100x50 face with no fuchsia, stored under the same name as the current face.
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(kFace);
    other.Add(TVsGraphic("sela-main.bmp", small));
    const QByteArray bytes = other.WriteToBytes();
    // The counter is registered after EndUpdate, so only the reload below can count.
    TVsChangeLink counter([&] { ++rebuilt; });
    composer.RegisterChanges(counter);
    // Reloading the composer's store runs the change procedure exactly once. The form takes
    // 100x50, and with no fuchsia present its mask is the whole rectangle.
    composer.Graphics().LoadFromBytes(bytes);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(form->size(), QSize(100, 50));
    EXPECT_EQ(form->mask(), QRegion(0, 0, 100, 50));
}

TEST_F(SkinTest, HotSpotShowsHalfTheClipAndItsHighlightFrame) {
    skin->SetGraphicName("sela-main.bmp");
    auto* hot = new TVsHotSpot(skin);
    // The asked 19x19 size is replaced once a picture and clip are set.
    hot->SetBounds(10, 10, 19, 19);
    hot->SetGraphicName("Prev.bmp");
    EXPECT_EQ(hot->ClipRect().Rect(), QRect(0, 0, 71, 35));  // reset to the whole bitmap
    // The clip spans x 1 to 71, that is 70 columns holding two frames, so the control shows one
    // frame 35 wide.
    hot->SetClipRect(1, 0, 71, 35);
    EXPECT_EQ(hot->size(), QSize(35, 35));
    // Red values trace the columns: control x 0 shows source column 1, and x 34 shows column 35.
    EXPECT_EQ(PixelOf(hot, QPoint(0, 0)), qRgb(1, 1, 2));
    EXPECT_EQ(PixelOf(hot, QPoint(34, 0)), qRgb(35, 1, 2));

    // Moving over the control sets hover, which switches the drawn frame to the highlighted one.
    Move(hot, QPoint(2, 2));
    EXPECT_TRUE(hot->Hover());
    // The highlighted frame starts at source column 36.
    EXPECT_EQ(PixelOf(hot, QPoint(0, 0)), qRgb(36, 1, 2));
    // The mask colour is left out: the panel shows through.
    hot->SetMaskColor(clFuchsia);
    EXPECT_EQ(PixelOf(hot, QPoint(4, 5)), kFace);
    // One row lower, column 40 is a normal pixel and is drawn.
    EXPECT_EQ(PixelOf(hot, QPoint(4, 6)), qRgb(40, 1, 2));

    // The panel keeps a layout clip rectangle while loading.
    auto* kept = new TVsHotSpot(skin);
    skin->BeginUpdate();
    kept->SetGraphicName("Prev.bmp");
    kept->SetClipRect(1, 0, 71, 35);
    skin->EndUpdate();
    EXPECT_EQ(kept->ClipRect().Rect(), QRect(1, 0, 71, 35));
    EXPECT_EQ(kept->size(), QSize(35, 35));

    // Not found: the asked size stays and nothing is drawn.
    auto* unseen = new TVsHotSpot(skin);
    // The composer has no entry by this name.
    unseen->SetGraphicName("window.bmp");
    unseen->SetBounds(200, 60, 12, 12);
    EXPECT_EQ(unseen->size(), QSize(12, 12));
    // Nothing is drawn, so the panel's face shows through the control's area.
    EXPECT_EQ(PixelOf(unseen, QPoint(5, 5)), kFace);
}

TEST_F(SkinTest, HotSpotClicksOnlyWhenPressAndReleaseStayOnIt) {
    skin->SetGraphicName("sela-main.bmp");
    auto* hot = new TVsHotSpot(skin);
    // The asked 19x19 size stays because no picture is set.
    hot->SetBounds(23, 104, 19, 19);
    int clicks = 0;
    hot->SetOnClick([&] { ++clicks; });

    // The move sets hover before the press, as a real pointer would.
    Move(hot, QPoint(5, 5));
    Press(hot, QPoint(5, 5));
    EXPECT_TRUE(hot->Pressed());
    Release(hot, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hot->Pressed());

    // Press, leave, come back, release: no click.
    Press(hot, QPoint(5, 5));
    // Moving outside with the button held clears hover.
    Move(hot, QPoint(40, 5), Qt::LeftButton);
    EXPECT_FALSE(hot->Hover());
    Move(hot, QPoint(5, 5), Qt::LeftButton);
    EXPECT_FALSE(hot->Hover());
    Release(hot, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);

    // The same through a leave event.
    Move(hot, QPoint(5, 5));
    Press(hot, QPoint(5, 5));
    QEvent leave(QEvent::Leave);
    // A Leave event cancels the press in the same way as moving outside.
    QApplication::sendEvent(hot, &leave);
    Move(hot, QPoint(5, 5), Qt::LeftButton);
    Release(hot, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);

    // Release without a press, and a disabled hot spot: no click.
    Move(hot, QPoint(5, 5));
    // A release with no press before it must not click.
    Release(hot, QPoint(5, 5));
    hot->setEnabled(false);
    // A disabled hot spot ignores the press entirely, so Pressed stays false.
    Press(hot, QPoint(5, 5));
    EXPECT_FALSE(hot->Pressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkinTest, HotSpotActivePartLeavesOutTheMaskColour) {
    auto* hot = new TVsHotSpot(skin);
    hot->SetGraphicName("Prev.bmp");
    hot->SetClipRect(1, 0, 71, 35);
    hot->SetMaskColor(clFuchsia);
    EXPECT_FALSE(hot->InActivePart(QPoint(4, 5)));
    EXPECT_TRUE(hot->InActivePart(QPoint(4, 6)));
    // On an inactive pixel, hover is not set and the press is not taken.
    Move(hot, QPoint(4, 5));
    EXPECT_FALSE(hot->Hover());
    Press(hot, QPoint(4, 5));
    EXPECT_FALSE(hot->Pressed());

    // Without a picture the panel's pixels underneath decide.
    skin->SetGraphicName("sela-main.bmp");
    // A hot spot without a picture, over the face's top-left corner.
    auto* bare = new TVsHotSpot(skin);
    bare->SetBounds(0, 0, 10, 10);
    bare->SetMaskColor(clFuchsia);
    // The panel's pixel (0, 0) is MainFace's fuchsia corner, so it is inactive. Point (5, 5) has
    // the plain face colour, so it is active.
    EXPECT_FALSE(bare->InActivePart(QPoint(0, 0)));
    EXPECT_TRUE(bare->InActivePart(QPoint(5, 5)));
}

class SliderTest : public SkinTest {
  protected:
    // A slider at (123, 67), 109x12, with a 16x11 thumb clip, a range of 0 to 255 and position
    // 100. OnChange is set last, so the setup steps do not add to changes.
    void SetUp() override {
        SkinTest::SetUp();
        skin->SetGraphicName("sela-main.bmp");
        slider = new TVsSlider(skin);
        slider->SetBounds(123, 67, 109, 12);
        slider->SetGraphicName("vallball_1.bmp");
        slider->SetClipRect(0, 0, 16, 11);
        slider->SetMaxValue(255);
        slider->SetPosition(100);
        slider->SetOnChange([this] { ++changes; });
    }
    TVsSlider* slider = nullptr;
    int changes = 0;
};

TEST_F(SliderTest, VolumeSliderDrawsItsThumbAtLeft40) {
    // Left 40 comes from round(100 x 101 / 255) = round(39.6), where 101 = 109 - 8. The width is
    // 8, half the 16-column clip.
    EXPECT_EQ(slider->ThumbRect(), QRect(40, 0, 8, 11));
    slider->SetMaskColor(clFuchsia);
    const QImage shot = skin->grab(slider->geometry()).toImage();
    EXPECT_EQ(shot.pixel(41, 1), kThumbOn);
    EXPECT_EQ(shot.pixel(40, 0), kFace);  // the fuchsia corner is left out
    // Columns 39 and 48 sit just outside the thumb's 40 to 47 and show the face.
    EXPECT_EQ(shot.pixel(39, 5), kFace);
    EXPECT_EQ(shot.pixel(48, 5), kFace);
    slider->setEnabled(false);
    // Disabled, the thumb shows the right half of its strip.
    EXPECT_EQ(PixelOf(slider, QPoint(41, 1)), kThumbOff);
}

TEST_F(SliderTest, ClickOnTheTrackJumpsAndDragFollows) {
    // x = 100 is off the thumb (40 to 47), so the thumb jumps centred on the point: left = 100 - 4
    // = 96. The position is round(96 x 255 / 101) = round(242.4) = 242, which counts one change.
    Press(slider, QPoint(100, 5));
    EXPECT_FALSE(slider->Dragging());
    EXPECT_EQ(slider->ThumbRect().left(), 96);
    EXPECT_EQ(slider->Position(), 242);
    EXPECT_EQ(changes, 1);
    Release(slider, QPoint(100, 5));

    Press(slider, QPoint(98, 5));  // on the thumb: grab 2 pixels in
    EXPECT_TRUE(slider->Dragging());
    EXPECT_EQ(changes, 1);
    // The grab offset is kept while dragging: the left edge is 50 - 2 = 48.
    Move(slider, QPoint(50, 5), Qt::LeftButton);
    EXPECT_EQ(slider->ThumbRect().left(), 48);
    // Dragging past the left end clamps the position to the minimum, 0.
    Move(slider, QPoint(-30, 5), Qt::LeftButton);
    EXPECT_EQ(slider->Position(), 0);
    Release(slider, QPoint(-30, 5));
    EXPECT_FALSE(slider->Dragging());
    // After the release, moves no longer drag, even with the button reported held.
    Move(slider, QPoint(80, 5), Qt::LeftButton);
    EXPECT_EQ(slider->Position(), 0);
}

TEST_F(SliderTest, PropertiesClampAndReportEveryRealChange) {
    // Setting the current value again reports no change.
    slider->SetPosition(100);
    EXPECT_EQ(changes, 0);
    // Values above the maximum clamp to 255, which counts as one change.
    slider->SetPosition(300);
    EXPECT_EQ(slider->Position(), 255);
    EXPECT_EQ(changes, 1);
    slider->SetMaxValue(0);  // not above MinValue: ignored
    EXPECT_EQ(slider->MaxValue(), 255);
    // Lowering the maximum to 200 pulls the position down from 255, which counts as the second
    // change.
    slider->SetMaxValue(200);
    EXPECT_EQ(slider->Position(), 200);
    EXPECT_EQ(changes, 2);
    slider->SetMinValue(200);  // not below MaxValue: ignored
    EXPECT_EQ(slider->MinValue(), 0);
    slider->SetMinValue(10);
    // -5 clamps to the new minimum of 10, so the position moves from 200 to 10 and counts a third
    // change.
    slider->SetPosition(-5);
    EXPECT_EQ(slider->Position(), 10);
    EXPECT_EQ(changes, 3);
    // Setting the value it already has reports nothing.
    slider->SetPosition(10);
    EXPECT_EQ(changes, 3);
}

TEST_F(SkinTest, LabelAutoSizeKeepsTheRightEdgeOfRightJustifiedText) {
    auto* label = new TVsLabel(skin);
    // Auto size is off while the bounds are set, so the 231, 48, 76, 12 box sticks before auto
    // size is turned on.
    label->SetAutoSize(false);
    label->SetBounds(231, 48, 76, 12);
    label->SetAlignment(TVsAlignment::vaRightJustify);
    label->SetAutoSize(true);
    label->SetCaption("00:00");
    // The expected size comes from the label's own font and text flags, measured in a box large
    // enough not to wrap.
    const QRect text = QFontMetrics(label->font())
                           .boundingRect(QRect(0, 0, 10000, 10000), label->TextFlags(), "00:00");
    EXPECT_EQ(label->size(), text.size());
    // The right edge stays at 231 + 76 = 307 as the width shrinks to fit the text.
    EXPECT_EQ(label->geometry().x() + label->width(), 231 + 76);

    label->SetCaption("100:00");
    // A longer caption grows the label to the left and keeps the same right edge.
    EXPECT_EQ(label->geometry().x() + label->width(), 231 + 76);

    // "&&" shows one ampersand; a single one only underlines.
    auto* amp = new TVsLabel(skin);
    amp->SetCaption("A&&B");
    const QSize doubled = amp->size();
    amp->SetCaption("A&B");
    EXPECT_GT(doubled.width(), amp->width());
}

TEST_F(SkinTest, LabelLayoutMovesTheTextDown) {
    auto* label = new TVsLabel(skin);
    label->SetAutoSize(false);
    skin->SetGraphicName("sela-main.bmp");
    label->SetBounds(10, 10, 60, 60);
    label->SetCaption("Xy");
    // Returns the first row with any pixel that is not the face colour, or -1 if the label drew
    // nothing.
    const auto firstInkRow = [&] {
        const QImage shot = skin->grab(label->geometry()).toImage();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixel(x, y) != kFace) {
                    return y;
                }
            }
        }
        return -1;
    };
    const int top = firstInkRow();
    // There must be ink at all, or the comparisons below would compare -1 values.
    ASSERT_GE(top, 0);
    label->SetLayout(TVsTextLayout::vlBottom);
    const int bottom = firstInkRow();
    label->SetLayout(TVsTextLayout::vlCenter);
    const int centre = firstInkRow();
    // The first ink row moves down from top to centre to bottom layout.
    EXPECT_GT(centre, top);
    EXPECT_GT(bottom, centre);
}

TEST_F(SkinTest, DraggingPanelOrLabelMovesTheWindowThroughItsHook) {
    skin->SetGraphicName("sela-main.bmp");
    form->move(100, 100);
    std::vector<QRect> proposed;
    // The hook gets the proposed frame and returns the one actually used. This hook rounds left
    // down to a multiple of 10 and keeps top and size.
    SetWindowMoveHook(form.get(), [&](const QRect& r) {
        proposed.push_back(r);
        return QRect(QPoint(r.left() / 10 * 10, r.top()), r.size());
    });

    // The press is at global (110, 110) and the move at (133, 121), a delta of (23, 11). From
    // (100, 100) that proposes (123, 111), which the hook snaps to (120, 111).
    Mouse(skin, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton,
          QPoint(110, 110));
    Mouse(skin, QEvent::MouseMove, QPoint(10, 10), Qt::LeftButton, Qt::NoButton, QPoint(133, 121));
    ASSERT_EQ(proposed.size(), 1u);
    EXPECT_EQ(proposed[0], QRect(123, 111, 320, 136));
    EXPECT_EQ(form->pos(), QPoint(120, 111));
    Mouse(skin, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton, Qt::LeftButton,
          QPoint(133, 121));
    // After the release, moving does not drag the window.
    Mouse(skin, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton, QPoint(200, 200));
    EXPECT_EQ(form->pos(), QPoint(120, 111));

    auto* label = new TVsLabel(skin);
    label->SetCaption("Sonari");
    Mouse(label, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton,
          QPoint(0, 0));
    // A drag started on a label also moves the window. The delta is (-50, 7), so the window goes
    // from (120, 111) to (70, 118), and the hook leaves 70 as it is.
    Mouse(label, QEvent::MouseMove, QPoint(1, 1), Qt::LeftButton, Qt::NoButton, QPoint(-50, 7));
    EXPECT_EQ(form->pos(), QPoint(70, 118));

    // A hot spot takes its press: no drag.
    auto* hot = new TVsHotSpot(skin);
    Mouse(hot, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton,
          QPoint(0, 0));
    // The press went to the hot spot, so a move on the panel starts no drag.
    Mouse(skin, QEvent::MouseMove, QPoint(1, 1), Qt::LeftButton, Qt::NoButton, QPoint(90, 90));
    EXPECT_EQ(form->pos(), QPoint(70, 118));

    // Without a hook the window follows the mouse as proposed.
    SetWindowMoveHook(form.get(), {});
    // Form dragging is switched on explicitly before the next drag.
    skin->SetFormDrag(true);
    Mouse(skin, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton,
          QPoint(0, 0));
    // Without a hook the proposed frame is used as it is: (70, 118) + (3, 4) = (73, 122).
    Mouse(skin, QEvent::MouseMove, QPoint(1, 1), Qt::LeftButton, Qt::NoButton, QPoint(3, 4));
    EXPECT_EQ(form->pos(), QPoint(73, 122));
}

}  // namespace
}  // namespace sonari
