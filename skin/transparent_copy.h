#pragma once
// Pictures drawn over the panel "transparently": pixels of the mask colour
// are left out so the panel shows through.

#include <QImage>
#include <QRect>

#include "skin/vs_color.h"

namespace sonari {

// The part `source` of `bitmap` as an image with alpha, where pixels of the
// colour `mask` (exact RGB) are fully transparent; with clNone the part is
// copied whole. Parts of `source` outside the bitmap stay transparent.
QImage TransparentCopy(const QImage& bitmap, const QRect& source, TColor mask);

// Whether the pixel at `point` of `bitmap` has the colour `mask`; false
// outside the bitmap and for clNone.
bool IsMaskPixel(const QImage& bitmap, QPoint point, TColor mask);

}  // namespace sonari
