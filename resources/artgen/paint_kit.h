#pragma once
// Shared drawing vocabulary of the artwork: one palette and a few pixel-exact
// primitives, so every window's pictures share the same quiet look. Lines
// and glyphs are drawn without anti-aliasing where they must stay crisp at
// 100 % scale; only round shapes over an opaque background are smoothed.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace sonari::art {

// Surfaces and display.
inline const QColor kSurface{238, 238, 238};
inline const QColor kSurfaceTop{246, 246, 246};
inline const QColor kSurfaceBottom{228, 228, 228};
inline const QColor kOutline{146, 152, 150};
inline const QColor kHighlight{255, 255, 255};
inline const QColor kDisplay{149, 166, 160};
inline const QColor kDisplayEdge{106, 120, 115};
inline const QColor kDisplayShade{134, 150, 144};
inline const QColor kWell{38, 45, 43};
inline const QColor kWellEdge{24, 29, 28};
inline const QColor kGlyph{72, 80, 78};
inline const QColor kGlyphSoft{128, 136, 134};
inline const QColor kAccent{84, 112, 101};
// The one see-through colour; nothing else may use it.
inline const QColor kSeeThrough{255, 0, 255};

// A blank opaque picture of `size` filled with `fill`.
QImage NewPicture(QSize size, const QColor& fill = kSurface);

// A window surface of `size`: the surface gradient in an outline with a
// highlight along its top and left inner edges.
QImage SurfacePicture(QSize size);

// Mixes `a` toward `b`; `t` 0 gives a, 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);

// Vertical gradient over `r`, one exact colour per row.
void FillVertical(QImage& img, const QRect& r, const QColor& top, const QColor& bottom);

// A 1-pixel frame around `r` (inclusive edges), corners left out when
// `roundCorners`, which reads as a softly rounded box at 1x.
void Frame(QImage& img, const QRect& r, const QColor& c, bool roundCorners);

// Sunken well: darker top-left edge, light bottom-right edge, flat fill.
void SunkenPanel(QImage& img, const QRect& r, const QColor& fill, const QColor& edge,
                 const QColor& shade);

// Raised button body on `r`: outline, gradient, highlight line, soft shadow.
void RaisedBody(QImage& img, const QRect& r, bool emphasis = false);

// The icon's spectrum bars pressed quietly into a surface; `base` is the
// row the bars stand on.
void EmbossedMark(QImage& img, int left, int base);

// Blends `c` with strength `alpha` (0..1) into one pixel.
void Blend(QImage& img, int x, int y, const QColor& c, double alpha);

// Pixel patterns: '#' full colour, '+' half, ':' quarter, anything else
// untouched. Drawn with the pattern centred on `centre` (rounded down).
void Pattern(QImage& img, QPointF centre, const char* const* rows, int rowCount, const QColor& c);

// Crisp primitives, all in whole pixels.
void HLine(QImage& img, int x0, int x1, int y, const QColor& c);
void VLine(QImage& img, int x, int y0, int y1, const QColor& c);
void FillBox(QImage& img, const QRect& r, const QColor& c);
// Chevron arrow head of five pixels with its tip at (x, y).
void ArrowHeadRight(QImage& img, int x, int y, const QColor& c);
void ArrowHeadLeft(QImage& img, int x, int y, const QColor& c);

// Transport glyphs, centred on `centre` (in pixel-centre coordinates, so a
// rectangle's centre is rect.x() + (rect.width() - 1) / 2.0).
void GlyphPlay(QImage& img, QPointF centre, int height, const QColor& c);
void GlyphPause(QImage& img, QPointF centre, int height, const QColor& c);
void GlyphStop(QImage& img, QPointF centre, int side, const QColor& c);
void GlyphPrevious(QImage& img, QPointF centre, int height, const QColor& c);
void GlyphNext(QImage& img, QPointF centre, int height, const QColor& c);
void GlyphEject(QImage& img, QPointF centre, const QColor& c);
void GlyphShuffle(QImage& img, QPointF centre, const QColor& c);
void GlyphRepeat(QImage& img, QPointF centre, const QColor& c);
void GlyphClose(QImage& img, QPointF centre, const QColor& c);
void GlyphMinimise(QImage& img, QPointF centre, const QColor& c);
void GlyphCompact(QImage& img, QPointF centre, const QColor& c);
void GlyphRestore(QImage& img, QPointF centre, const QColor& c);
void GlyphMenu(QImage& img, QPointF centre, const QColor& c);
void GlyphList(QImage& img, QPointF centre, const QColor& c);

// Centre of a rectangle in pixel-centre coordinates.
inline QPointF Centre(const QRect& r) {
    return {r.x() + (r.width() - 1) / 2.0, r.y() + (r.height() - 1) / 2.0};
}

}  // namespace sonari::art
