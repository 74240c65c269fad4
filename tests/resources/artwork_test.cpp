// The embedded bitmap stores as the windows will load them: every entry in
// its place with its size and depth, see-through colour only where a window
// is meant to be shaped, and button pictures that sit seamlessly on their
// panel.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "resources/app_icon.h"
#include "resources/window_stores.h"
#include "skin/vs_graphics.h"

namespace sonari {
namespace {

// Both sides of every comparison below go through QColor::rgb(), which always reports full alpha,
// so only the red, green and blue values decide whether a pixel counts as see-through.
const QColor kSeeThrough(255, 0, 255);

// One expected entry: its name, the pixel size of its decoded bitmap, and the depth that
// BitsPerPixel() must report.
struct Expected {
    std::string name;
    int width;
    int height;
    int bits;
};

// One store to check: the label that failure traces print, and its entries in the exact order that
// Item(i) must return them.
struct StoreCase {
    WindowStore which;
    const char* label;
    std::vector<Expected> entries;
};

// Built once on the first call as a function-local static and shared by both tests that loop over
// every store. The name sela-list.bmp appears in MainPlay at 550x667 and in PlayList and LrcShow
// at 320x388, so a name is only unique within one store.
const std::vector<StoreCase>& Stores() {
    static const std::vector<StoreCase> kStores = {
        {WindowStore::MainPlay,
         "MainPlay",
         {{"vallball_1.bmp", 16, 11, 24},
          {"playing_bar.bmp", 57, 14, 24},
          {"player1.bmp", 263, 143, 32},
          {"sela-main2.bmp", 356, 163, 32},
          {"sela-main.bmp", 320, 136, 32},
          {"sela-list.bmp", 550, 667, 24},
          {"sela-ball.bmp", 21, 23, 24}}},
        {WindowStore::PlayList, "PlayList", {{"sela-list.bmp", 320, 388, 32}}},
        {WindowStore::LrcShow, "LrcShow", {{"sela-list.bmp", 320, 388, 32}}},
        {WindowStore::minilrc,
         "minilrc",
         {{"fantisty.bmp", 387, 36, 32}, {"minilrc.bmp", 387, 36, 24}}},
        {WindowStore::miniplay,
         "miniplay",
         {{"Prev.bmp", 71, 35, 24},
          {"next.bmp", 71, 35, 24},
          {"Pause.bmp", 70, 36, 24},
          {"Play.bmp", 70, 36, 24},
          {"miniplay.bmp", 316, 44, 24}}},
    };
    return kStores;
}

// Parses the raw bytes of the chosen store into a collection the caller owns. Any exception from
// parsing propagates to the caller, which the first test turns into a failure with
// ASSERT_NO_THROW.
void Load(WindowStore which, TVsGraphics& into) {
    into.LoadFromBytes(StoreBytes(which));
}

// Loads the whole store afresh on every call and returns a null QImage when the name is absent. A
// null image has zero width and height, so SeeThroughPixels on it finds nothing.
QImage Picture(WindowStore which, const char* name) {
    TVsGraphics g;
    Load(which, g);
    const TVsGraphic* found = g.Find(name);
    return found != nullptr ? found->Bitmap() : QImage();
}

// Scans row by row and collects the coordinates of every pixel equal to kSeeThrough. This costs
// one pixelColor call per pixel, for example 387 x 36 = 13932 calls for one desktop strip.
std::vector<QPoint> SeeThroughPixels(const QImage& img) {
    std::vector<QPoint> found;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixelColor(x, y).rgb() == kSeeThrough.rgb()) {
                found.emplace_back(x, y);
            }
        }
    }
    return found;
}

TEST(WindowStores, HoldEveryEntryInOrderWithItsSizeAndDepth) {
    for (const StoreCase& c : Stores()) {
        // Traces nest, so a failure inside the inner loop reports both the store label and the
        // entry name pushed at the inner SCOPED_TRACE.
        SCOPED_TRACE(c.label);
        TVsGraphics g;
        ASSERT_NO_THROW(Load(c.which, g));
        // This is an ASSERT so that the loop below, which indexes c.entries by i, can never run
        // past the end of the expected list.
        ASSERT_EQ(g.Count(), int(c.entries.size()));
        for (int i = 0; i < g.Count(); ++i) {
            const Expected& e = c.entries[std::size_t(i)];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(g.Item(i).Name(), e.name);
            // Stops before an empty entry's bitmap would be measured against the expected size.
            ASSERT_FALSE(g.Item(i).Empty());
            EXPECT_EQ(g.Item(i).Bitmap().width(), e.width);
            EXPECT_EQ(g.Item(i).Bitmap().height(), e.height);
            EXPECT_EQ(g.Item(i).BitsPerPixel(), e.bits);
        }
    }
}

// Names are matched regardless of case. "play.bmp" finds the stored "Play.bmp" at index 3, and
// "pause.bmp" finds "Pause.bmp" at index 2, as the miniplay order in Stores() gives them.
TEST(WindowStores, NamesSwitchedAtRunTimeAreFoundIgnoringCase) {
    TVsGraphics g;
    Load(WindowStore::miniplay, g);
    EXPECT_EQ(g.IndexOf("play.bmp"), 3);
    EXPECT_EQ(g.IndexOf("pause.bmp"), 2);
}

// QImage equality needs the same size, format and every pixel, so the two stores must hold the
// same picture under this name.
TEST(WindowStores, LyricsWindowShowsThePlaylistPicture) {
    EXPECT_EQ(Picture(WindowStore::LrcShow, "sela-list.bmp"),
              Picture(WindowStore::PlayList, "sela-list.bmp"));
}

TEST(WindowStores, SeeThroughOnlyWhereAWindowIsShaped) {
    // Pictures that fill their window completely.
    const std::vector<std::pair<WindowStore, const char*>> solid = {
        {WindowStore::MainPlay, "vallball_1.bmp"}, {WindowStore::MainPlay, "playing_bar.bmp"},
        {WindowStore::MainPlay, "player1.bmp"},    {WindowStore::MainPlay, "sela-main2.bmp"},
        {WindowStore::MainPlay, "sela-list.bmp"},  {WindowStore::MainPlay, "sela-ball.bmp"},
        {WindowStore::PlayList, "sela-list.bmp"},  {WindowStore::miniplay, "Prev.bmp"},
        {WindowStore::miniplay, "next.bmp"},       {WindowStore::miniplay, "Pause.bmp"},
        {WindowStore::miniplay, "Play.bmp"},       {WindowStore::miniplay, "miniplay.bmp"},
    };
    // Each picture in the list must contain no see-through pixel at all.
    for (const auto& [which, name] : solid) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SeeThroughPixels(Picture(which, name)).empty());
    }

    // The main face only rounds its two upper corners.
    const auto corners = SeeThroughPixels(Picture(WindowStore::MainPlay, "sela-main.bmp"));
    // The scan must find at least one clear pixel, so the corners really are cut. Each clear pixel
    // must then lie in rows 0 and 1, and in columns 0 and 1 or 318 and 319 of the 320-wide face.
    EXPECT_FALSE(corners.empty());
    for (QPoint p : corners) {
        // For example, (319, 1) passes, while (2, 0) fails because 2 is neither below 2 nor above
        // 317.
        EXPECT_TRUE(p.y() < 2 && (p.x() < 2 || p.x() > 317)) << p.x() << "," << p.y();
    }

    // The desktop strip: see-through at its corners, solid under its text.
    for (const char* name : {"fantisty.bmp", "minilrc.bmp"}) {
        SCOPED_TRACE(name);
        const QImage strip = Picture(WindowStore::minilrc, name);
        const auto clear = SeeThroughPixels(strip);
        // The strip must have more than 40 clear pixels. All four extreme pixels of the 387x36
        // strip, at x 0 or 386 and y 0 or 35, must be among them.
        EXPECT_GT(clear.size(), 40u);
        for (QPoint corner : {QPoint(0, 0), QPoint(386, 0), QPoint(0, 35), QPoint(386, 35)}) {
            EXPECT_EQ(strip.pixelColor(corner).rgb(), kSeeThrough.rgb());
        }
        // This rectangle covers x 18 to 344 and y 9 to 29, because QRect's right edge is left +
        // width - 1. No clear pixel may fall inside it.
        const QRect text(18, 9, 327, 21);
        for (QPoint p : clear) {
            EXPECT_FALSE(text.contains(p)) << p.x() << "," << p.y();
        }
    }
}

TEST(MainFace, TextLabelsSitOnThePlainDisplayColour) {
    // The title, status and time labels paint on the display colour; the
    // face must be exactly that colour behind them.
    const QImage face = Picture(WindowStore::MainPlay, "sela-main.bmp");
    // The plain display colour that each label area must match exactly.
    const QColor display(149, 166, 160);
    // The loops run to the inclusive bottom() and right(). For the title this is x from 129 to 129
    // + 179 - 1 = 307.
    for (QRect label : {QRect(129, 28, 179, 14), QRect(129, 48, 101, 13), QRect(231, 48, 76, 12)}) {
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                // ASSERT_EQ returns from the test at the first mismatch, so one wrong area reports
                // a single pixel instead of thousands.
                ASSERT_EQ(face.pixelColor(x, y).rgb(), display.rgb()) << x << "," << y;
            }
        }
    }
}

TEST(MiniPlayer, ButtonFramesMatchThePanelUnderThem) {
    // Button pictures are copied whole over the panel, so each frame's edge
    // must be the panel's own pixels at the hot spot.
    const QImage panel = Picture(WindowStore::miniplay, "miniplay.bmp");
    // One button: its picture name, its top-left position on the panel, the x of the first frame's
    // left column, and the step from one frame to the next.
    struct Frames {
        const char* name;
        QPoint spot;
        int first;
        int width;
    };
    for (const Frames& f :
         {Frames{"Prev.bmp", {12, 5}, 1, 35}, Frames{"next.bmp", {108, 5}, 0, 36},
          Frames{"Play.bmp", {60, 5}, 0, 35}, Frames{"Pause.bmp", {60, 5}, 0, 35}}) {
        SCOPED_TRACE(f.name);
        const QImage strip = Picture(WindowStore::miniplay, f.name);
        for (int frame = 0; frame < 2; ++frame) {
            // This is the left column of the frame. For Prev.bmp, frame 1 is at 1 + 35 = 36; for
            // next.bmp, it is at 0 + 36 = 36.
            const int x = f.first + frame * f.width;
            // Only the top and bottom rows are checked. The panel pixel is read at the hot spot
            // shifted down by the same row.
            for (int y : {0, strip.height() - 1}) {
                EXPECT_EQ(strip.pixelColor(x, y).rgb(),
                          panel.pixelColor(f.spot + QPoint(0, y)).rgb())
                    << "frame " << frame << " row " << y;
            }
        }
        // Normal and highlighted frames differ.
        EXPECT_NE(strip.copy(f.first, 0, 35, strip.height()),
                  strip.copy(f.first + f.width, 0, 35, strip.height()));
    }
}

TEST(AppIcon, HasEverySizeAndIsTransparentOutside) {
    // For each size, the icon file must load, be square at that size, be fully transparent at its
    // top-left pixel and fully opaque at its centre.
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage img(AppIconPath(size));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255);
    }
    // The combined icon must be non-null and must offer at least one size.
    EXPECT_FALSE(AppIcon().isNull());
    EXPECT_FALSE(AppIcon().availableSizes().isEmpty());
}

TEST(WindowStores, StreamsStartWithTheStoreMagic) {
    for (const StoreCase& c : Stores()) {
        const QByteArray bytes = StoreBytes(c.which);
        // The length is checked first, so a short stream fails on its length rather than on the
        // four-byte prefix comparison.
        ASSERT_GE(bytes.size(), 8) << c.label;
        // Compares the first four bytes with a fixed signature. The explicit length of 4 keeps
        // QByteArray from stopping at any zero byte.
        EXPECT_EQ(bytes.left(4), QByteArray("\xB6\xFD\xB2\x04", 4)) << c.label;
    }
}

}  // namespace
}  // namespace sonari
