/*
 * Counts UTF-8 characters by their first bytes: every byte that is not of the form 10xxxxxx starts
 * one, and so does byte 0.
 */
#include "lyrics/text_chars.h"

namespace sonari {

namespace {
bool StartsChar(std::string_view s, std::size_t i) {
    // Byte 0 always counts, so a text that opens with a continuation byte still has one character.
    return i == 0 || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}
}  // namespace

std::size_t CountChars(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (StartsChar(utf8, i))
            ++n;
    }
    return n;
}

std::size_t OffsetOfChar(std::string_view utf8, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!StartsChar(utf8, i))
            continue;
        // Index 0 gives offset 0 even for an empty text, because the loop's end returns the size.
        if (seen == index)
            return i;
        ++seen;
    }
    return utf8.size();
}

}  // namespace sonari
