#pragma once
// The shape of a skinned window: every pixel of the bitmap whose colour is
// not the mask colour. Built once when the bitmap or the mask colour
// changes and kept as data, so the shape can be set again without reading
// the pixels; never built while painting.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <vector>

#include "skin/vs_color.h"

namespace sonari {

// A region as data: y-x banded rectangles in QRegion's own form (bands
// sorted top to bottom, rectangles in a band left to right, equal bands
// merged vertically). No rectangles stand for no region.
class TRgnData {
  public:
    bool Empty() const { return m_rects.empty(); }
    const std::vector<QRect>& Rects() const { return m_rects; }
    void SetRects(std::vector<QRect> rects) { m_rects = std::move(rects); }
    void Clear() { m_rects.clear(); }
    // A region object made from the data (empty when there is none).
    QRegion ToRegion() const;

  private:
    std::vector<QRect> m_rects;
};

// The runs of pixels whose RGB differs from `mask` (exact comparison), each
// run offset by `offset`. Empty data when `bitmap` is null or every pixel has
// the mask colour. The result covers exactly the union of the row runs.
TRgnData BuildRegionData(const QImage& bitmap, TColor mask, QPoint offset = {});

}  // namespace sonari
