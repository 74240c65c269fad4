/*
 * Formats whole seconds as zero-padded minutes and seconds.
 */
#include "app/time_text.h"

namespace sonari {

std::string PadZeros(std::int64_t number, int width) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

std::string MinutesSeconds(std::int64_t seconds) {
    // Negative input is clamped, so -5 gives "00:00". For 125: 125 / 60 = 2 and 125 % 60 = 5,
    // which gives "02:05".
    if (seconds < 0)
        seconds = 0;
    return PadZeros(seconds / 60, 2) + ":" + PadZeros(seconds % 60, 2);
}

}  // namespace sonari
