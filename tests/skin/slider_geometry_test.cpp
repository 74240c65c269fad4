// Slider maths: thumb placement, pixel to position, rounding and clamping.
#include <gtest/gtest.h>

#include "skin/slider_geometry.h"

namespace sonari {
namespace {

SliderGeometry Volume() {
    SliderGeometry g;
    g.client = QSize(109, 12);
    // The thumb is half of the 16-column strip, which holds two frames.
    g.thumb = QSize(16 / 2, 11);
    g.minValue = 0;
    g.maxValue = 255;
    return g;
}

TEST(SliderGeometryTest, RoundsHalvesToEven) {
    struct Case {
        std::int64_t num, den, expected;
    };
    for (const Case& c :
         {Case{5, 2, 2}, Case{7, 2, 4}, Case{3, 2, 2}, Case{1, 2, 0}, Case{-1, 2, 0},
          Case{-3, 2, -2}, Case{-5, 4, -1}, Case{10099, 255, 40}, Case{5, 4, 1}, Case{7, 4, 2}}) {
        // Rounds num / den with halves going to even. For example, 5/2 = 2.5 gives 2, 7/2 gives 4,
        // -3/2 gives -2, and 5/4 = 1.25 gives 1.
        EXPECT_EQ(RoundHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
    }
}

TEST(SliderGeometryTest, VolumeSliderDrawsItsThumbAtLeft40Top0) {
    const SliderGeometry g = Volume();
    // The track length is the client width minus the thumb: 109 - 8 = 101.
    EXPECT_EQ(g.TrackLength(), 101);
    // round(100 x 101 / 255) = round(39.6) = 40.
    EXPECT_EQ(g.ThumbRect(100), QRect(40, 0, 8, 11));
    EXPECT_EQ(g.ThumbRect(0).left(), 0);
    // The maximum puts the thumb's left at the track length, 101.
    EXPECT_EQ(g.ThumbRect(255).left(), 101);
}

TEST(SliderGeometryTest, ClickOnTheTrackCentresTheThumbUnderThePoint) {
    const SliderGeometry g = Volume();
    // A click at 100 aims the thumb's left at 100 - 4 = 96.
    const int position = g.PositionForThumbAt(100 - g.thumb.width() / 2);
    EXPECT_EQ(position, 242);  // Round(96 x 255 / 101)
    EXPECT_EQ(g.ThumbRect(position).left(), 96);
    // Points beyond either end clamp to the minimum or the maximum.
    EXPECT_EQ(g.PositionForThumbAt(-50), 0);
    EXPECT_EQ(g.PositionForThumbAt(500), 255);
}

TEST(SliderGeometryTest, VerticalHasItsMinimumAtTheBottom) {
    SliderGeometry g;
    g.direction = TVsSliderDirection::sdVert;
    g.client = QSize(20, 110);
    g.thumb = QSize(8, 10);
    g.minValue = 10;
    g.maxValue = 20;
    // The thumb is centred across the track: (20 - 8) / 2 = 6.
    EXPECT_EQ(g.CrossOffset(), 6);
    // The minimum sits at the bottom, with top 110 - 10 = 100; the maximum sits at top 0.
    EXPECT_EQ(g.ThumbRect(10), QRect(6, 100, 8, 10));
    EXPECT_EQ(g.ThumbRect(20), QRect(6, 0, 8, 10));
    EXPECT_EQ(g.PositionForThumbAt(0), 20);
    EXPECT_EQ(g.PositionForThumbAt(100), 10);
    // Halfway down the 100-pixel track maps to the middle of 10 to 20, which is 15.
    EXPECT_EQ(g.PositionForThumbAt(50), 15);
}

TEST(SliderGeometryTest, NoTrackOrNoRangeMapsToTheMinimumWithoutDividingByZero) {
    SliderGeometry g;
    g.client = QSize(8, 11);
    g.thumb = QSize(8, 11);
    // With client and thumb the same size, the track length is 0, and every position maps to pixel
    // 0.
    EXPECT_EQ(g.PixelFromPosition(50), 0);
    EXPECT_EQ(g.PositionForThumbAt(3), 0);
    g.client = QSize(100, 11);
    g.minValue = g.maxValue = 5;
    // With an empty range, any pixel maps to the minimum, 5.
    EXPECT_EQ(g.PositionFromPixel(40), 5);
}

}  // namespace
}  // namespace sonari
