/*
 * Pixel-drawing helpers shared by the artwork. NewPicture and SurfacePicture create RGB32 images,
 * and the other routines paint into an existing image in place. Most drawing goes through HLine,
 * VLine and Blend, which skip pixels outside the image, so callers may pass coordinates past the
 * edges. FillBox, Frame, the panels and the glyphs are built from those primitives. Glyphs are
 * centred on a point by rounding a top-left origin to whole pixels, then drawn from character
 * patterns, from line runs, or as antialiased QPainter triangles.
 */
#include "resources/artgen/paint_kit.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace sonari::art {

// Format_RGB32 has no alpha, so any transparency in these pictures has to be expressed as a
// reserved colour rather than an alpha channel.
QImage NewPicture(QSize size, const QColor& fill) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// The frame is drawn after the gradient so the gradient cannot overwrite it. The highlight row and
// column sit just inside the square-cornered outline, on row 1 and column 1.
QImage SurfacePicture(QSize size) {
    QImage img = NewPicture(size);
    const QRect all = img.rect();
    FillVertical(img, all, kSurfaceTop, kSurfaceBottom);
    Frame(img, all, kOutline, false);
    HLine(img, 1, all.right() - 1, 1, kHighlight);
    VLine(img, 1, 1, all.bottom() - 1, kHighlight);
    return img;
}

// Each channel is interpolated and rounded, and the alpha of both inputs is ignored. For example,
// red 100 mixed toward 200 at t 0.25 gives 125.
QColor Mix(const QColor& a, const QColor& b, double t) {
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return {mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())};
}

// Pixels outside the image are silently ignored. Alpha 1.0 replaces the pixel outright. A pixel
// channel of 200 blended toward black at 0.10 becomes 180.
void Blend(QImage& img, int x, int y, const QColor& c, double alpha) {
    if (!img.rect().contains(x, y)) {
        return;
    }
    img.setPixelColor(x, y, Mix(img.pixelColor(x, y), c, alpha));
}

// Both ends are inclusive, so x0 == x1 paints one pixel and x1 < x0 paints none.
void HLine(QImage& img, int x0, int x1, int y, const QColor& c) {
    for (int x = x0; x <= x1; ++x) {
        if (img.rect().contains(x, y)) {
            img.setPixelColor(x, y, c);
        }
    }
}

void VLine(QImage& img, int x, int y0, int y1, const QColor& c) {
    for (int y = y0; y <= y1; ++y) {
        if (img.rect().contains(x, y)) {
            img.setPixelColor(x, y, c);
        }
    }
}

// QRect's right() and bottom() are inclusive, so a 3 x 2 rectangle fills exactly six pixels.
void FillBox(QImage& img, const QRect& r, const QColor& c) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        HLine(img, r.left(), r.right(), y, c);
    }
}

void FillVertical(QImage& img, const QRect& r, const QColor& top, const QColor& bottom) {
    // The first row gets `top` and the last gets `bottom`. With five rows, t runs 0, 0.25, 0.5,
    // 0.75, 1. The max keeps a one-row rectangle from dividing by zero.
    const int h = std::max(1, r.height() - 1);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        HLine(img, r.left(), r.right(), y, Mix(top, bottom, double(y - r.top()) / h));
    }
}

void Frame(QImage& img, const QRect& r, const QColor& c, bool roundCorners) {
    // With rounding, the four lines stop one pixel short of each corner, and the corner pixel is
    // only blended 35% toward c instead of painted solid.
    const int k = roundCorners ? 1 : 0;
    HLine(img, r.left() + k, r.right() - k, r.top(), c);
    HLine(img, r.left() + k, r.right() - k, r.bottom(), c);
    VLine(img, r.left(), r.top() + k, r.bottom() - k, c);
    VLine(img, r.right(), r.top() + k, r.bottom() - k, c);
    if (roundCorners) {
        // A faint corner pixel softens the cut without blurring the edge.
        for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            Blend(img, p.x(), p.y(), c, 0.35);
        }
    }
}

void SunkenPanel(QImage& img, const QRect& r, const QColor& fill, const QColor& edge,
                 const QColor& shade) {
    // The interior is filled before the frame so the fill cannot cover it. The shade row and the
    // half-mixed column are drawn last so they sit inside the frame. The highlight row lies one
    // pixel below r, outside it.
    FillBox(img, r.adjusted(1, 1, -1, -1), fill);
    // Light catches the lower edge of the recess, the upper edge is in shadow.
    HLine(img, r.left() + 1, r.right() - 1, r.bottom() + 1, kHighlight);
    Frame(img, r, edge, true);
    HLine(img, r.left() + 1, r.right() - 1, r.top() + 1, shade);
    VLine(img, r.left() + 1, r.top() + 2, r.bottom() - 1, Mix(shade, fill, 0.5));
}

void RaisedBody(QImage& img, const QRect& r, bool emphasis) {
    // Soft shadow: two fading rows under the body.
    for (int x = r.left() + 1; x <= r.right() - 1; ++x) {
        Blend(img, x, r.bottom() + 1, Qt::black, 0.10);
        Blend(img, x, r.bottom() + 2, Qt::black, 0.04);
    }
    Blend(img, r.right() + 1, r.bottom(), Qt::black, 0.05);
    Blend(img, r.left() - 1, r.bottom(), Qt::black, 0.05);
    const QColor top = emphasis ? QColor(255, 255, 255) : QColor(253, 253, 253);
    const QColor bottom = emphasis ? QColor(232, 236, 234) : QColor(226, 227, 227);
    FillVertical(img, r.adjusted(1, 1, -1, -1), top, bottom);
    Frame(img, r, kOutline, true);
    // The highlight stops two pixels short of each side, clear of the rounded corner pixels.
    for (int x = r.left() + 2; x <= r.right() - 2; ++x) {
        Blend(img, x, r.top() + 1, kHighlight, 0.9);
    }
}

void EmbossedMark(QImage& img, int left, int base) {
    // Five bars, two pixels wide at a four-pixel pitch, are bottom-aligned on `base`. Each has a
    // highlight column on its right and a highlight row beneath, so the mark spans columns left to
    // left + 18. Blending lets the surface underneath tint it.
    const int heights[] = {5, 9, 7, 11, 6};
    for (int i = 0; i < 5; ++i) {
        const int x = left + i * 4;
        for (int y = base - heights[i] + 1; y <= base; ++y) {
            Blend(img, x, y, kGlyphSoft, 0.45);
            Blend(img, x + 1, y, kGlyphSoft, 0.45);
            Blend(img, x + 2, y, kHighlight, 0.8);
        }
        Blend(img, x, base + 1, kHighlight, 0.8);
        Blend(img, x + 1, base + 1, kHighlight, 0.8);
    }
}

void Pattern(QImage& img, QPointF centre, const char* const* rows, int rowCount, const QColor& c) {
    // The width comes from the first row, while each row is scanned to its own terminator.
    // Characters other than '#', '+' and ':' leave the pixel untouched. A width of 7 centred at x
    // 10.0 gives x0 = floor(7.5) = 7, so columns 7..13 are drawn, with column 10 in the middle.
    const int w = static_cast<int>(std::strlen(rows[0]));
    const int x0 = static_cast<int>(std::floor(centre.x() - (w - 1) / 2.0 + 0.5));
    const int y0 = static_cast<int>(std::floor(centre.y() - (rowCount - 1) / 2.0 + 0.5));
    for (int j = 0; j < rowCount; ++j) {
        for (int i = 0; rows[j][i] != '\0'; ++i) {
            switch (rows[j][i]) {
                case '#':
                    Blend(img, x0 + i, y0 + j, c, 1.0);
                    break;
                case '+':
                    Blend(img, x0 + i, y0 + j, c, 0.5);
                    break;
                case ':':
                    Blend(img, x0 + i, y0 + j, c, 0.25);
                    break;
                default:
                    break;
            }
        }
    }
}

// The tip is at (x, y), with each arm running two pixels back, up and down. The tip is blended
// twice, so five pixels change.
void ArrowHeadRight(QImage& img, int x, int y, const QColor& c) {
    for (int d = 0; d <= 2; ++d) {
        Blend(img, x - d, y - d, c, 1.0);
        Blend(img, x - d, y + d, c, 1.0);
    }
}

void ArrowHeadLeft(QImage& img, int x, int y, const QColor& c) {
    for (int d = 0; d <= 2; ++d) {
        Blend(img, x + d, y - d, c, 1.0);
        Blend(img, x + d, y + d, c, 1.0);
    }
}

namespace {

// Top-left pixel of a box of size w x h centred on `centre`.
QPoint BoxOrigin(QPointF centre, int w, int h) {
    // The rounding matches Pattern. For a half-pixel centre of 10.5 with w 4, floor(9.5) = 9 gives
    // columns 9..12, whose middle is 10.5.
    return {static_cast<int>(std::floor(centre.x() - (w - 1) / 2.0 + 0.5)),
            static_cast<int>(std::floor(centre.y() - (h - 1) / 2.0 + 0.5))};
}

// Smooth triangle with one vertical edge on a pixel boundary, so its flat
// side stays sharp; `pointRight` chooses where the tip is.
void Triangle(QImage& img, double left, double top, double w, double h, bool pointRight,
              const QColor& c) {
    // There is no pen, so only the fill is antialiased. When `left` and `w` are whole numbers, the
    // flat side lies exactly on a pixel boundary and stays sharp.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPolygonF poly;
    if (pointRight) {
        poly << QPointF(left, top) << QPointF(left + w, top + h / 2.0) << QPointF(left, top + h);
    } else {
        poly << QPointF(left + w, top) << QPointF(left, top + h / 2.0)
             << QPointF(left + w, top + h);
    }
    p.drawPolygon(poly);
}

}  // namespace

void GlyphPlay(QImage& img, QPointF centre, int height, const QColor& c) {
    // The width is 0.82 of the height, so height 11 gives lround(9.02) = 9. The box is then
    // centred one pixel right of `centre`.
    const int w = static_cast<int>(std::lround(height * 0.82));
    // The eye centres a triangle on its mass, a little right of its box.
    const QPoint o = BoxOrigin(centre + QPointF(1.0, 0.0), w, height);
    Triangle(img, o.x(), o.y(), w, height, true, c);
}

void GlyphPause(QImage& img, QPointF centre, int height, const QColor& c) {
    // Heights of 12 and up use 4-pixel bars and gap, so the glyph is 12 wide. Height 10 uses 3,
    // giving 9 wide.
    const int bar = height >= 12 ? 4 : 3;
    const int gap = height >= 12 ? 4 : 3;
    const QPoint o = BoxOrigin(centre, 2 * bar + gap, height);
    FillBox(img, QRect(o.x(), o.y(), bar, height), c);
    FillBox(img, QRect(o.x() + bar + gap, o.y(), bar, height), c);
}

// The square is side x side, centred with the same rounding as every box.
void GlyphStop(QImage& img, QPointF centre, int side, const QColor& c) {
    const QPoint o = BoxOrigin(centre, side, side);
    FillBox(img, QRect(o.x(), o.y(), side, side), c);
}

void GlyphPrevious(QImage& img, QPointF centre, int height, const QColor& c) {
    // Height 9 gives a triangle lround(7.02) = 7 wide and a 2-pixel bar, so the box is 9 wide. The
    // bar sits on the left, and the triangle points left from its right edge.
    const int w = static_cast<int>(std::lround(height * 0.78));
    const int bar = height >= 12 ? 3 : 2;
    const QPoint o = BoxOrigin(centre, bar + w, height);
    FillBox(img, QRect(o.x(), o.y(), bar, height), c);
    Triangle(img, o.x() + bar, o.y(), w, height, false, c);
}

void GlyphNext(QImage& img, QPointF centre, int height, const QColor& c) {
    // This mirrors GlyphPrevious: the triangle comes first, and the bar starts at o.x() + w, where
    // the triangle's tip ends.
    const int w = static_cast<int>(std::lround(height * 0.78));
    const int bar = height >= 12 ? 3 : 2;
    const QPoint o = BoxOrigin(centre, bar + w, height);
    Triangle(img, o.x(), o.y(), w, height, true, c);
    FillBox(img, QRect(o.x() + w, o.y(), bar, height), c);
}

void GlyphEject(QImage& img, QPointF centre, const QColor& c) {
    static const char* const kRows[] = {
        ".....#.....",  //
        "....###....",  //
        "...#####...",  //
        "..#######..",  //
        ".#########.",  //
        "###########",  //
        "...........",  //
        "###########",  //
        "###########",  //
    };
    // Nine rows of eleven characters are centred on `centre` by Pattern.
    Pattern(img, centre, kRows, 9, c);
}

void GlyphShuffle(QImage& img, QPointF centre, const QColor& c) {
    // Two paths that cross, each ending in an arrow to the right.
    const QPoint o = BoxOrigin(centre, 15, 11);
    const int x0 = o.x();
    const int cy = o.y() + 5;
    HLine(img, x0, x0 + 3, cy - 3, c);
    HLine(img, x0, x0 + 3, cy + 3, c);
    for (int i = 0; i <= 4; ++i) {
        Blend(img, x0 + 4 + i, cy - 2 + i, c, 1.0);
        Blend(img, x0 + 4 + i, cy + 2 - i, c, 1.0);
    }
    HLine(img, x0 + 9, x0 + 14, cy + 3, c);
    HLine(img, x0 + 9, x0 + 14, cy - 3, c);
    ArrowHeadRight(img, x0 + 14, cy - 3, c);
    ArrowHeadRight(img, x0 + 14, cy + 3, c);
}

void GlyphRepeat(QImage& img, QPointF centre, const QColor& c) {
    // A closed loop: the upper run points right, the lower run points left.
    const QPoint o = BoxOrigin(centre, 15, 13);
    const int x0 = o.x();
    const int y0 = o.y() + 2;
    VLine(img, x0, y0 + 1, y0 + 5, c);
    HLine(img, x0 + 1, x0 + 12, y0, c);
    ArrowHeadRight(img, x0 + 12, y0, c);
    VLine(img, x0 + 14, y0 + 3, y0 + 7, c);
    HLine(img, x0 + 2, x0 + 13, y0 + 8, c);
    ArrowHeadLeft(img, x0 + 2, y0 + 8, c);
}

void GlyphClose(QImage& img, QPointF centre, const QColor& c) {
    static const char* const kRows[] = {
        "#+...+#",  //
        "+#+.+#+",  //
        ".+#+#+.",  //
        "..+#+..",  //
        ".+#+#+.",  //
        "+#+.+#+",  //
        "#+...+#",  //
    };
    // Seven rows of seven characters are centred on the point.
    Pattern(img, centre, kRows, 7, c);
}

// The bar fills the last two of seven rows. Centred on the same point as the other seven-row
// glyphs, it therefore lands on their bottom row.
void GlyphMinimise(QImage& img, QPointF centre, const QColor& c) {
    static const char* const kRows[] = {
        ".......",  //
        ".......",  //
        ".......",  //
        ".......",  //
        ".......",  //
        "#######",  //
        "#######",  //
    };
    Pattern(img, centre, kRows, 7, c);
}

// The outline's bottom row is the seventh row, the same row as the minimise bar's lower row.
void GlyphCompact(QImage& img, QPointF centre, const QColor& c) {
    // A low, wide strip on the same baseline as the minimise bar: the
    // player made small.
    static const char* const kRows[] = {
        ".......",  //
        ".......",  //
        ".......",  //
        "#######",  //
        "#.....#",  //
        "#.....#",  //
        "#######",  //
    };
    Pattern(img, centre, kRows, 7, c);
}

void GlyphRestore(QImage& img, QPointF centre, const QColor& c) {
    // A full window: back to the large player.
    static const char* const kRows[] = {
        "#########",  //
        "#########",  //
        "#.......#",  //
        "#.......#",  //
        "#.......#",  //
        "#.......#",  //
        "#########",  //
    };
    // Nine columns wide, it is centred like the other seven-row glyphs.
    Pattern(img, centre, kRows, 7, c);
}

void GlyphMenu(QImage& img, QPointF centre, const QColor& c) {
    static const char* const kRows[] = {
        "#########",  //
        ".........",  //
        "#########",  //
        ".........",  //
        "#########",  //
    };
    Pattern(img, centre, kRows, 5, c);
}

void GlyphList(QImage& img, QPointF centre, const QColor& c) {
    static const char* const kRows[] = {
        "##.#######",  //
        "..........",  //
        "##.#######",  //
        "..........",  //
        "##.#######",  //
    };
    // The third column is blank, which splits each line into a short mark and a longer run.
    Pattern(img, centre, kRows, 5, c);
}

}  // namespace sonari::art
