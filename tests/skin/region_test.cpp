// The window shape built from the runs of non-mask pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "skin/region_builder.h"
#include "skin/transparent_copy.h"

namespace sonari {
namespace {

// Opaque fuchsia, matching the pixels that clFuchsia selects in the images below.
constexpr QRgb kFuchsia = 0xFFFF00FF;

// The reference: one union per run, as the shape is defined.
QRegion UnionOfRuns(const QImage& image, QRgb mask, QPoint offset) {
    // The reference builds one rectangle per maximal horizontal run of non-mask pixels in each row
    // and unites them all.
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            if (image.pixel(x, y) == mask) {
                ++x;
                continue;
            }
            const int x0 = x;
            // Extends the run to the next mask pixel or the end of the row. The outer loop then
            // resumes at that mask pixel.
            while (x < image.width() && image.pixel(x, y) != mask) {
                ++x;
            }
            region = region.united(QRect(offset.x() + x0, offset.y() + y, x - x0, 1));
        }
    }
    return region;
}

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(RegionBuilderTest, OnePixelRunInTheLastColumnBelongsToTheRegion) {
    QImage image = Filled(5, 2, kFuchsia);
    image.setPixel(4, 0, qRgb(1, 2, 3));
    // A single run at x 4 of a 5-wide row, ending at the last column, must still be emitted.
    const TRgnData data = BuildRegionData(image, clFuchsia);
    EXPECT_EQ(data.ToRegion(), QRegion(QRect(4, 0, 1, 1)));
}

TEST(RegionBuilderTest, NoMatchingPixelGivesTheWholeRectangleAndAllMaskGivesNone) {
    const TRgnData whole = BuildRegionData(Filled(320, 136, qRgb(238, 238, 238)), clFuchsia);
    EXPECT_EQ(whole.ToRegion(), QRegion(QRect(0, 0, 320, 136)));
    // A bitmap with no mask pixel must give exactly one rectangle, with no rows split apart.
    EXPECT_EQ(whole.Rects().size(), 1u);

    const TRgnData none = BuildRegionData(Filled(10, 10, kFuchsia), clFuchsia);
    EXPECT_TRUE(none.Empty());
    EXPECT_TRUE(none.ToRegion().isEmpty());
    // A null image gives empty region data.
    EXPECT_TRUE(BuildRegionData(QImage(), clFuchsia).Empty());
}

TEST(RegionBuilderTest, ComparesExactRgbAndAppliesTheOffset) {
    QImage image = Filled(4, 1, kFuchsia);
    image.setPixel(1, 0, qRgb(255, 0, 254));  // near fuchsia is not fuchsia
    const TRgnData data = BuildRegionData(image, clFuchsia, QPoint(10, 20));
    // The one kept pixel at (1, 0), plus the offset (10, 20), gives (11, 20).
    EXPECT_EQ(data.ToRegion(), QRegion(QRect(11, 20, 1, 1)));
}

TEST(RegionBuilderTest, EqualsTheUnionOfRunsOnShapedAndRandomBitmaps) {
    // Rounded corners and holes, like a skin; then noise.
    QImage shaped = Filled(60, 40, qRgb(238, 238, 238));
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            // cx and cy are the distances to the nearest vertical and horizontal edge. cx + cy < 6
            // cuts triangular corners, the second test cuts a hole at x 21 to 29 and y 11 to 19,
            // and the third cuts every third pixel of column 45.
            const int cx = std::min(x, 59 - x);
            const int cy = std::min(y, 39 - y);
            if (cx + cy < 6 || (x > 20 && x < 30 && y > 10 && y < 20) || (x == 45 && y % 3 == 0)) {
                shaped.setPixel(x, y, kFuchsia);
            }
        }
    }
    // The fixed seed makes the noise the same on every run. About two thirds of the pixels become
    // black.
    std::mt19937 random(7);
    QImage noisy = Filled(37, 29, kFuchsia);
    for (int y = 0; y < 29; ++y) {
        for (int x = 0; x < 37; ++x) {
            if (random() % 3 != 0) {
                noisy.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    // Identical rows in bands, so bands merge vertically.
    QImage banded = Filled(20, 12, qRgb(9, 9, 9));
    // Column 5 is fuchsia on rows 3 to 8, so rows 0 to 2, rows 3 to 8 and rows 9 to 11 each repeat
    // the same runs.
    for (int y = 3; y < 9; ++y) {
        banded.setPixel(5, y, kFuchsia);
    }
    for (const QImage& image : {shaped, noisy, banded}) {
        const QRegion expected = UnionOfRuns(image, kFuchsia, QPoint(3, -2));
        // Built with the same offset as the reference, so any misplaced rectangle shows in the
        // XOR.
        const QRegion built = BuildRegionData(image, clFuchsia, QPoint(3, -2)).ToRegion();
        // The same pixels; the rectangles may be fewer (equal bands merged).
        EXPECT_TRUE(expected.xored(built).isEmpty());
        EXPECT_EQ(built.boundingRect(), expected.boundingRect());
        // The built region may use fewer rectangles than one per run, but never more.
        EXPECT_LE(built.rectCount(), expected.rectCount());
    }
}

TEST(TransparentCopyTest, LeavesOutMaskPixelsOrCopiesWholeWithClNone) {
    QImage image = Filled(4, 2, qRgb(10, 20, 30));
    image.setPixel(1, 0, kFuchsia);
    // The copy starts at source x 1, so copied pixel (0, 0) is the fuchsia source pixel (1, 0) and
    // becomes fully transparent.
    const QImage masked = TransparentCopy(image, QRect(1, 0, 2, 2), clFuchsia);
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(masked.pixel(1, 0), qRgb(10, 20, 30));
    const QImage whole = TransparentCopy(image, QRect(1, 0, 2, 2), clNone);
    // With clNone nothing is left out, and the fuchsia pixel is copied as it is.
    EXPECT_EQ(whole.pixel(0, 0), kFuchsia);
    EXPECT_TRUE(IsMaskPixel(image, QPoint(1, 0), clFuchsia));
    EXPECT_FALSE(IsMaskPixel(image, QPoint(1, 0), clNone));
    // A point outside the image is never a mask pixel.
    EXPECT_FALSE(IsMaskPixel(image, QPoint(9, 0), clFuchsia));
}

}  // namespace
}  // namespace sonari
