/*
 * Turns the track box text into the tag's track byte in one left-to-right pass. It skips leading
 * spaces, takes an optional sign and a hex marker that switches to base 16, then folds digits into
 * a 64-bit accumulator. A bad or missing digit, a value past INT32_MAX, a minus sign or zero all
 * end in 0, which means no track.
 */
#include "tags/track_number.h"

#include <cstdint>

namespace sonari {

namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A letter digit counts only in base 16: 'a' in base 10 gives 10, which is not below 10, so
    // the result is -1.
    return value < base ? value : -1;
}

}  // namespace

std::uint8_t ParseTrackNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
        base = 16;
        at += 1;
    } else if (at + 1 < text.size() && text[at] == '0' &&
               (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at == text.size())
        return 0;
    // Anything above the largest 32-bit signed number counts as no track, so
    // the accumulator never needs more than 64 bits.
    constexpr std::int64_t kLimit = INT32_MAX;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0)
            return 0;
        value = value * base + digit;
        if (value > kLimit)
            return 0;
    }
    if (negative || value == 0)
        return 0;
    // Only the lowest eight bits remain: 300 is 0x12C and gives 0x2C, which is 44.
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace sonari
