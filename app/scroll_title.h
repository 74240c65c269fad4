#pragma once
// The scrolling title of the main window (label gundong), one gd tick at a
// time. Every 16 ticks the next of four texts replaces the label's text
// (length, song, artist, album; a 64-tick cycle that never restarts); in
// between a text wider than the label's 18 bytes moves one character to the
// left per tick, the characters that left coming round again after a space.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sonari {

// What the cycle shows: the status text LengthText and the tag texts of the
// track last started.
struct ScrollTexts {
    std::string lengthText;
    std::string tagTitle;
    std::string tagArtist;
    std::string tagAlbum;
};

namespace scroll_title {
inline constexpr int kCycle = 64;
inline constexpr int kTextTicks = 16;
// Texts longer than this (code page 936 bytes) scroll.
inline constexpr std::size_t kScrollBytes = 18;
// Characters of the text's start appended after the space at each step.
inline constexpr std::size_t kHeadChars = 18;
// Each step adds up to 17 characters until the cycle's next text replaces
// the whole; the label shows only the start, so a text that somehow went
// this long without being replaced is cut at its end, where nothing of it
// would be visible for hundreds of ticks.
inline constexpr std::size_t kMaxChars = 512;
// The counter wraps here instead of overflowing; a multiple of the cycle, so
// the cycle never notices.
inline constexpr int kCounterWrap = kCycle * (1 << 24);
}  // namespace scroll_title

// One tick of gd (gdTimer): returns the label's new text, given its current
// text, and advances `scrollCounter` (ScrollCounter of the main window).
std::string ScrollTitleTick(std::string_view current, int& scrollCounter, const ScrollTexts& texts);

// The move of one character: Rest, a space and Head of `text` (UTF-8), or
// `text` itself when it fits the label.
std::string ScrollStep(std::string_view text);

}  // namespace sonari
