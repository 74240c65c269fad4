#pragma once
// Where a slider's thumb sits for a position, and which position a thumb
// pixel stands for. The track length L is the client length less the thumb;
// the position maps linearly onto 0 ... L with rounding half to even. A
// vertical slider has its minimum at the bottom.

#include <QRect>
#include <QSize>
#include <cstdint>

namespace sonari {

enum class TVsSliderDirection { sdHorz, sdVert };

// num / den rounded to the nearest integer, halves to even; den > 0.
std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den);

struct SliderGeometry {
    QSize client;  // CW x CH
    QSize thumb;   // TW x TH
    TVsSliderDirection direction = TVsSliderDirection::sdHorz;
    int minValue = 0;
    int maxValue = 100;

    // L: CW - TW (horizontal) or CH - TH (vertical).
    int TrackLength() const;
    // The centred cross-axis coordinate: the thumb's top (horizontal) or
    // left (vertical), (client - thumb) div 2.
    int CrossOffset() const;
    // p = Round(L x (v - min) / R), 0 when L or R is not positive.
    int PixelFromPosition(int position) const;
    // The thumb rectangle for `position`.
    QRect ThumbRect(int position) const;
    // The position for an axis pixel p (measured from the minimum end):
    // Round(p x R / L), raised to 0, plus min, lowered to max. Without a track
    // (L <= 0) the minimum.
    int PositionFromPixel(int p) const;
    // Moving the thumb's left (horizontal) or top (vertical) to `q`: clamped
    // to 0 ... L, then turned into a position.
    int PositionForThumbAt(int q) const;
};

}  // namespace sonari
