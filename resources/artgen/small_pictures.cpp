// The small pictures: slider thumb, spare faces, the playing bar, the ball
// and the application icon.

#include "resources/artgen/paint_kit.h"
#include "resources/artgen/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace sonari::art {
namespace {

// One 8 x 11 thumb at `x`. It is copied whole over both the light seek
// track and the grey-green volume track, so it has no background of its
// own: the knob is the whole rectangle and only its corners are softened
// toward a grey that sits on either surface.
void Thumb(QImage& img, int x, bool enabled) {
    // The thumb is one 8 x 11 cell on row 0; `x` selects which cell of the strip it fills.
    const QRect r(x, 0, 8, 11);
    const QColor edge = enabled ? QColor(112, 120, 118) : QColor(170, 174, 173);
    // The gradient is inset by one pixel on every side so that the frame drawn next owns the whole
    // border.
    FillVertical(img, r.adjusted(1, 1, -1, -1),
                 enabled ? QColor(255, 255, 255) : QColor(246, 246, 246),
                 enabled ? QColor(212, 216, 215) : QColor(228, 229, 229));
    // The frame is drawn with square corners because the four corner pixels are overwritten right
    // after.
    Frame(img, r, edge, false);
    // Each corner is the edge colour moved 60 % toward a mid grey, which softens the box without
    // needing a background behind it.
    const QColor corner = Mix(edge, QColor(190, 196, 194), 0.6);
    for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        img.setPixelColor(p, corner);
    }
    // Only the enabled thumb gets the grip: a dark line at x + 3 and a white line at x + 4, both
    // on rows 3 to 7.
    if (enabled) {
        VLine(img, x + 3, 3, 7, kGlyphSoft);
        VLine(img, x + 4, 3, 7, kHighlight);
    }
}

}  // namespace

// Two cells side by side: columns 0 to 7 hold the enabled thumb and columns 8 to 15 the disabled
// one.
QImage SliderThumb() {
    QImage img = NewPicture({16, 11});
    Thumb(img, 0, true);
    Thumb(img, 8, false);
    return img;
}

QImage SpareFace(QSize size) {
    QImage img = SurfacePicture(size);
    const int w = size.width();
    const int h = size.height();
    // The display follows the face size. For 263 x 143 it is 246 wide and 143 * 45 / 100 = 64 rows
    // high, with integer division.
    const QRect display(8, 18, w - 17, h * 45 / 100);
    SunkenPanel(img, display, kDisplay, kDisplayEdge, kDisplayShade);
    // The dark well takes 35 % of the display's width and sits 5 pixels inside it on the top,
    // bottom and left.
    const QRect well(display.left() + 5, display.top() + 5, display.width() * 35 / 100,
                     display.height() - 10);
    FillBox(img, well, kWell);
    Frame(img, well, kWellEdge, true);
    // The window buttons are placed from the right edge, so they move with the face width.
    GlyphClose(img, QPointF(w - 10, 8), kGlyph);
    GlyphMinimise(img, QPointF(w - 22, 8), kGlyph);
    // The button group starts 12 rows under the display: five 26-pixel cells, 130 wide and 22
    // high.
    const int rowTop = display.bottom() + 12;
    const QRect group(16, rowTop, 5 * 26, 22);
    RaisedBody(img, group);
    // Separators go only on the four inner cell boundaries; the group's own outline closes the two
    // ends.
    for (int i = 1; i < 5; ++i) {
        VLine(img, group.left() + i * 26, group.top() + 4, group.bottom() - 4,
              Mix(kOutline, kSurface, 0.4));
    }
    for (int i = 0; i < 5; ++i) {
        // 12.5 and 10.5 are the pixel-centre midpoints of a 26 x 22 cell, that is (26 - 1) / 2 and
        // (22 - 1) / 2, as Centre() computes them.
        const QPointF c(group.left() + i * 26 + 12.5, group.top() + 10.5);
        switch (i) {
            case 0:
                GlyphPrevious(img, c, 9, kGlyph);
                break;
            case 1:
                GlyphPlay(img, c, 11, kGlyph);
                break;
            case 2:
                GlyphPause(img, c, 10, kGlyph);
                break;
            case 3:
                GlyphStop(img, c, 9, kGlyph);
                break;
            default:
                GlyphNext(img, c, 9, kGlyph);
                break;
        }
    }
    return img;
}

QImage PlayingBar() {
    QImage img = NewPicture({57, 14});
    FillBox(img, img.rect(), kDisplay);
    Frame(img, img.rect(), kDisplayEdge, true);
    // Thirteen bars, one height each. Bar i covers x = 4 + 4i to 6 + 4i, so the last one ends at
    // column 54, inside the frame at column 56.
    const int heights[] = {4, 8, 6, 10, 7, 5, 9, 6, 3, 7, 5, 8, 4};
    for (int i = 0; i < 13; ++i) {
        const int x = 3 + i * 4 + 1;
        // Every bar stands on row 11, which leaves row 12 empty above the bottom frame row. The
        // tallest bar, 10, fills rows 2 to 11.
        for (int y = 12 - heights[i]; y <= 11; ++y) {
            HLine(img, x, x + 2, y, kAccent);
        }
    }
    return img;
}

QImage Ball() {
    QImage img = NewPicture({21, 23});
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // A faint shadow disc is drawn first, 1.5 pixels below the body, so the body covers all of it
    // except its lower rim.
    p.setBrush(QColor(0, 0, 0, 24));
    p.drawEllipse(QPointF(10.5, 12.5), 9.6, 9.6);
    // The gradient centre is up and to the left of the body's centre, which puts the light spot
    // there.
    QRadialGradient g(QPointF(8, 8), 12);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(196, 206, 202));
    p.setBrush(g);
    p.setPen(QPen(kOutline, 1.0));
    p.drawEllipse(QPointF(10.5, 11), 9, 9);
    return img;
}

QImage AppIcon(int size) {
    // Unlike the store pictures, the icon is premultiplied ARGB cleared to transparent, so
    // everything outside the rounded square stays see-through.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // Every measure is given in units of a 16-pixel icon; `s` scales them to `size`.
    const double s = size / 16.0;
    {
        // This painter lives in its own block so that it is destroyed before the second painter
        // opens on the same image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient g(0, 0, 0, size);
        g.setColorAt(0, QColor(176, 194, 187));
        g.setColorAt(1, QColor(104, 124, 116));
        p.setBrush(g);
        // The pen is at least 1 pixel wide and the inset at least half a pixel, so the stroke
        // stays inside the image at 16 px.
        p.setPen(QPen(QColor(70, 86, 80), std::max(1.0, s * 0.35)));
        const double inset = std::max(0.5, s * 0.3);
        p.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), 3.4 * s,
                          3.4 * s);
    }
    // Five spectrum bars on whole pixels, so the small sizes stay sharp.
    const double heights[] = {4, 8, 6, 10, 5};
    // At 16 px: bar 1, step 2, total 9, x0 3, base lround(12.5) = 13. At 32 px: bar 3, step 5,
    // total 23, x0 4, base 25.
    const int bar = std::max(1, static_cast<int>(std::lround(1.4 * s)));
    const int step = std::max(2, static_cast<int>(std::lround(2.4 * s)));
    const int total = 4 * step + bar;
    const int x0 = (size - total) / 2;
    const int base = static_cast<int>(std::lround(12.5 * s));
    // This painter has no antialiasing, so fillRect covers whole pixels only.
    QPainter p(&img);
    for (int i = 0; i < 5; ++i) {
        const int h = std::max(1, static_cast<int>(std::lround(heights[i] * s)));
        p.fillRect(QRect(x0 + i * step, base - h, bar, h), QColor(250, 252, 251));
    }
    return img;
}

}  // namespace sonari::art
