#pragma once
// The desktop strip's layout rules, on plain text and numbers.
//
// Marquee, every tick: a text is "wide" when its code-page-936 length in
// bytes differs from its length in characters (it holds a double-byte
// character). A wide text of 18 or more characters, or any other of 36 or
// more, runs to the left: its first character goes and "...music..." is
// appended; a shorter one stays centred and unchanged.

#include <string>

namespace sonari {

inline constexpr char kMarqueeFiller[] = "...music...";
// The running text grows by ten characters a tick while no new line comes;
// it stops growing here, far beyond what the label shows, and then only
// loses its first character until it is short enough to take the filler
// again, so the visible text keeps its rhythm.
inline constexpr std::size_t kMaxMarqueeChars = 256;

struct MarqueeResult {
    std::string text;  // UTF-8
    bool centred = true;
};

bool IsWideText(const std::string& utf8);
MarqueeResult MarqueeStep(const std::string& utf8);

struct StripPlace {
    int left = 0;
    int top = 0;
};
// Bottom centre: one window height above the bottom of the screen, less one
// more window height.
StripPlace StripPlacement(int screenWidth, int screenHeight, int width, int height);

}  // namespace sonari
