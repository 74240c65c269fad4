#pragma once
// Time texts of the displays.

#include <cstdint>
#include <string>

namespace sonari {

// Decimal text of `number` with leading "0" up to `width` characters.
std::string PadZeros(std::int64_t number, int width);

// "mm:ss" of whole seconds; minutes of more than two digits are written in
// full ("100:00").
std::string MinutesSeconds(std::int64_t seconds);

}  // namespace sonari
