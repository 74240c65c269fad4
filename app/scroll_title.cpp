/*
 * Produces the main window's title text one timer tick at a time. ScrollTitleTick scrolls the
 * current text by one character with ScrollStep. On ticks 0, 16, 32 and 48 of each 64-tick cycle
 * it then replaces that text with a labelled length or tag text, and it advances the caller's
 * counter. ScrollStep measures width in code-page-936 bytes but cuts only on UTF-8 character
 * starts found by CharStarts.
 */
#include "app/scroll_title.h"

#include <vector>

#include "platform/codepage.h"

namespace sonari {

namespace {

// Byte offsets where the characters of UTF-8 `text` start, plus its end.
std::vector<std::size_t> CharStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte of the form 10xxxxxx continues a character and any other byte starts one, so "aé"
        // (bytes 61 C3 A9) gives {0, 1, 3} with the end offset.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

}  // namespace

std::string ScrollStep(std::string_view text) {
    using namespace scroll_title;
    if (Cp936Length(text) <= kScrollBytes)
        return std::string(text);
    const std::vector<std::size_t> starts = CharStarts(text);
    const std::size_t chars = starts.size() - 1;
    // For the 20-character "ABCDEFGHIJKLMNOPQRST" the head is "ABCDEFGHIJKLMNOPQR" and the rest
    // starts at "B". The step gives "BCDEFGHIJKLMNOPQRST ABCDEFGHIJKLMNOPQR".
    const std::size_t headEnd = starts[std::min(kHeadChars, chars)];
    const std::size_t restStart = starts[std::min<std::size_t>(1, chars)];

    std::string next(text.substr(restStart));
    next += ' ';
    next += text.substr(0, headEnd);

    const std::vector<std::size_t> nextStarts = CharStarts(next);
    // The cut falls on a character start, so a multibyte character is never split.
    if (nextStarts.size() - 1 > kMaxChars)
        next.resize(nextStarts[kMaxChars]);
    return next;
}

std::string ScrollTitleTick(std::string_view current, int& scrollCounter,
                            const ScrollTexts& texts) {
    using namespace scroll_title;
    std::string text = ScrollStep(current);
    // A negative counter is reset so that the modulo below never gives a negative case.
    if (scrollCounter < 0)
        scrollCounter = 0;
    // On the four replacement ticks the scrolled text is computed and then dropped.
    switch (scrollCounter % kCycle) {
        case 0:
            text = "长度:" + texts.lengthText;
            break;
        case kTextTicks:
            text = "歌曲:" + texts.tagTitle;
            break;
        case 2 * kTextTicks:
            text = "歌手:" + texts.tagArtist;
            break;
        case 3 * kTextTicks:
            text = "专辑:" + texts.tagAlbum;
            break;
        default:
            break;
    }
    scrollCounter = (scrollCounter + 1) % kCounterWrap;
    return text;
}

}  // namespace sonari
