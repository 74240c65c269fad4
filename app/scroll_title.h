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

class ScrollTitle {
  public:
    static constexpr int kCycle = 64;
    static constexpr int kTextTicks = 16;
    // Texts longer than this (code page 936 bytes) scroll.
    static constexpr std::size_t kScrollBytes = 18;
    // Characters of the text's start appended after the space at each step.
    static constexpr std::size_t kHeadChars = 18;
    // Each step adds up to 17 characters until the cycle's next text replaces
    // the whole; the label shows only the start, so a text that somehow went
    // this long without being replaced is cut at its end, where nothing of
    // it is visible for hundreds of ticks.
    static constexpr std::size_t kMaxChars = 512;

    // One tick: returns the label's new text, given its current text.
    std::string Tick(std::string_view current, const ScrollTexts& texts);

    // Ticks so far (ScrollCounter).
    std::uint64_t ScrollCounter() const { return m_counter; }

    // The move of one character: Rest, a space and Head of `text` (UTF-8),
    // or `text` itself when it fits the label.
    static std::string ScrollStep(std::string_view text);

  private:
    std::uint64_t m_counter = 0;
};

}  // namespace sonari
