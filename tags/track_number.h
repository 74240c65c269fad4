#pragma once
// The track number as typed in the tag editor's track box.

#include <cstdint>
#include <string_view>

namespace sonari {

// Grammar: ' '* [+|-] ( digit+ | ('$' | 'x' | 'X' | '0x' | '0X') hexdigit+ ), nothing
// after it (a trailing space makes the text invalid). The result is the
// number's lowest eight bits (300 gives 44); 0 (no track) when the text is
// invalid, the number is 0 or less, or it does not fit a 32-bit signed
// integer.
std::uint8_t ParseTrackNumber(std::string_view text);

}  // namespace sonari
