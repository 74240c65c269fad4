/*
 * Lays out the strip's text by comparing a text's code-page-936 byte length with its UTF-8
 * character count, and centres the strip above the bottom of the screen.
 */
#include "lyrics/strip_rules.h"

#include <string_view>

#include "lyrics/text_chars.h"
#include "platform/codepage.h"

namespace sonari {

bool IsWideText(const std::string& utf8) {
    return Cp936Length(utf8) != CountChars(utf8);
}

MarqueeResult MarqueeStep(const std::string& utf8) {
    const std::size_t chars = CountChars(utf8);
    const bool runs = IsWideText(utf8) ? chars >= 18 : chars >= 36;
    if (!runs)
        return {utf8, true};
    const std::size_t cut = OffsetOfChar(utf8, 1);
    MarqueeResult out{utf8.substr(cut), false};
    // chars - 1 is the length after the cut: 300 characters give 299, above 256, so no filler is
    // added.
    if (chars - 1 <= kMaxMarqueeChars)
        out.text += kMarqueeFiller;
    return out;
}

StripPlace StripPlacement(int screenWidth, int screenHeight, int width, int height) {
    // Screen 1920 x 1080, strip 387 x 36: left 766, top 1008.
    return {(screenWidth - width) / 2, screenHeight - 2 * height};
}

}  // namespace sonari
