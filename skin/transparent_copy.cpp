/*
 * Copies a rectangle of a bitmap into an image with alpha, leaving mask-coloured pixels
 * transparent, and tests single pixels against the mask. Both compare RGB only, with alpha
 * stripped.
 */
#include "skin/transparent_copy.h"

namespace sonari {

QImage TransparentCopy(const QImage& bitmap, const QRect& source, TColor mask) {
    if (source.isEmpty()) {
        return {};
    }
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    // Every pixel not written below, whether masked or outside the bitmap, keeps this transparent
    // value.
    out.fill(Qt::transparent);
    if (bitmap.isNull()) {
        return out;
    }
    const QRect inside = source.intersected(bitmap.rect());
    // Converted to RGB32 so each scanline can be read as 32-bit QRgb values.
    const QImage rgb = bitmap.format() == QImage::Format_RGB32
                           ? bitmap
                           : bitmap.convertToFormat(QImage::Format_RGB32);
    const QRgb maskRgb = ColorToRgb(mask) & 0x00FFFFFFu;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Destination indices are shifted by the source's origin, because out starts at (0, 0)
        // while inside is in bitmap coordinates.
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y - source.top()));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = src[x] & 0x00FFFFFFu;
            if (mask == clNone || pixel != maskRgb) {
                dst[x - source.left()] = 0xFF000000u | pixel;
            }
        }
    }
    return out;
}

bool IsMaskPixel(const QImage& bitmap, QPoint point, TColor mask) {
    if (mask == clNone || bitmap.isNull() || !bitmap.rect().contains(point)) {
        return false;
    }
    return (bitmap.pixel(point) & 0x00FFFFFFu) == (ColorToRgb(mask) & 0x00FFFFFFu);
}

}  // namespace sonari
