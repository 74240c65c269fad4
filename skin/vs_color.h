#pragma once
// Colours as the layouts give them: 32-bit 0x00BBGGRR, with clNone for "no colour".

#include <QRgb>
#include <cstdint>

namespace sonari {

using TColor = std::uint32_t;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clFuchsia = 0x00FF00FF;

// 0x00BBGGRR -> opaque QRgb (0xAARRGGBB).
constexpr QRgb ColorToRgb(TColor color) {
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// QRgb -> 0x00BBGGRR (alpha dropped).
constexpr TColor RgbToColor(QRgb rgb) {
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

}  // namespace sonari
