#pragma once
// Character positions in UTF-8 text: the lyrics rules count characters, not
// bytes. Stray continuation bytes count with the character before them, so
// every byte string has an answer.

#include <cstddef>
#include <string_view>

namespace sonari {

std::size_t CountChars(std::string_view utf8);
// Byte offset of the character at 0-based `index` (the size when the text
// is shorter).
std::size_t OffsetOfChar(std::string_view utf8, std::size_t index);

}  // namespace sonari
