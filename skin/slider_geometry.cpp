/*
 * Maps slider positions to thumb pixels and back in 64-bit integers with half-to-even rounding, so
 * extreme minimum and maximum values cannot overflow the products. PositionForThumbAt clamps a
 * thumb coordinate and, for vertical sliders, flips it before calling PositionFromPixel; ThumbRect
 * applies the same flip after PixelFromPosition.
 */
#include "skin/slider_geometry.h"

#include <algorithm>

namespace sonari {

std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den) {
    std::int64_t quotient = num / den;
    std::int64_t remainder = num % den;
    // Floor division, so the remainder lies in [0, den).
    if (remainder < 0) {
        // Example: C++ gives -7 / 2 as -3 with remainder -1; this step turns that into -4 with
        // remainder 1.
        remainder += den;
        --quotient;
    }
    const std::int64_t twice = remainder * 2;
    // Example: 5/2 has quotient 2 and twice equal to den, and 2 is even, so the result stays 2;
    // for 7/2 the quotient 3 is odd, so the result becomes 4.
    if (twice > den || (twice == den && (quotient % 2) != 0)) {
        ++quotient;
    }
    return quotient;
}

int SliderGeometry::TrackLength() const {
    return direction == TVsSliderDirection::sdHorz ? client.width() - thumb.width()
                                                   : client.height() - thumb.height();
}

int SliderGeometry::CrossOffset() const {
    return direction == TVsSliderDirection::sdHorz ? (client.height() - thumb.height()) / 2
                                                   : (client.width() - thumb.width()) / 2;
}

int SliderGeometry::PixelFromPosition(int position) const {
    const std::int64_t length = TrackLength();
    const std::int64_t range = std::int64_t(maxValue) - minValue;
    if (length <= 0 || range <= 0) {
        return 0;
    }
    // Example: L = 90, range 0 to 100, position 25 gives 90 x 25 / 100 = 22.5, which rounds to 22.
    return int(RoundHalfEven(length * (std::int64_t(position) - minValue), range));
}

QRect SliderGeometry::ThumbRect(int position) const {
    const int p = PixelFromPosition(position);
    if (direction == TVsSliderDirection::sdHorz) {
        return QRect(p, CrossOffset(), thumb.width(), thumb.height());
    }
    // On a vertical slider the minimum is at the bottom, so the pixel offset is measured up from
    // the client's bottom edge.
    return QRect(CrossOffset(), client.height() - thumb.height() - p, thumb.width(),
                 thumb.height());
}

int SliderGeometry::PositionFromPixel(int p) const {
    const std::int64_t length = TrackLength();
    const std::int64_t range = std::int64_t(maxValue) - minValue;
    if (length <= 0 || range <= 0) {
        return minValue;
    }
    std::int64_t v = std::max<std::int64_t>(RoundHalfEven(std::int64_t(p) * range, length), 0);
    v += minValue;
    return int(std::min<std::int64_t>(v, maxValue));
}

int SliderGeometry::PositionForThumbAt(int q) const {
    const int length = TrackLength();
    q = std::clamp(q, 0, std::max(length, 0));
    if (direction == TVsSliderDirection::sdVert) {
        // Turns a top-edge coordinate into a distance from the bottom, the inverse of ThumbRect's
        // vertical layout.
        q = client.height() - q - thumb.height();
    }
    return PositionFromPixel(q);
}

}  // namespace sonari
