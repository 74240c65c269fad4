#include "skin/region_builder.h"

#include <utility>

namespace sonari {

QRegion TRgnData::ToRegion() const {
    QRegion region;
    if (!m_rects.empty()) {
        region.setRects(m_rects.data(), int(m_rects.size()));
    }
    return region;
}

// One pass over the rows. The runs of a row form a band; a row whose runs
// equal the band above it only makes that band taller. The rectangles come
// out in the order and form QRegion keeps, so the region is constructed once
// (setRects) instead of by one union per run, with the same result.
TRgnData BuildRegionData(const QImage& bitmap, TColor mask, QPoint offset) {
    TRgnData data;
    if (bitmap.isNull()) {
        return data;
    }
    const QImage image =
        (bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32)
            ? bitmap
            : bitmap.convertToFormat(QImage::Format_RGB32);
    const QRgb maskRgb = ColorToRgb(mask) & 0x00FFFFFFu;
    const int width = image.width();
    const int height = image.height();

    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> band;  // runs [x0, x1) of the open band
    std::vector<std::pair<int, int>> row;
    int bandTop = 0;

    const auto closeBand = [&](int bottom) {
        for (const auto& [x0, x1] : band) {
            rects.emplace_back(offset.x() + x0, offset.y() + bandTop, x1 - x0, bottom - bandTop);
        }
        band.clear();
    };

    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        row.clear();
        int x = 0;
        while (x < width) {
            while (x < width && (line[x] & 0x00FFFFFFu) == maskRgb) {
                ++x;
            }
            if (x == width) {
                break;
            }
            const int x0 = x;
            while (x < width && (line[x] & 0x00FFFFFFu) != maskRgb) {
                ++x;
            }
            row.emplace_back(x0, x);
        }
        if (row == band && !band.empty()) {
            continue;
        }
        closeBand(y);
        band.swap(row);
        bandTop = y;
    }
    closeBand(height);
    data.SetRects(std::move(rects));
    return data;
}

}  // namespace sonari
