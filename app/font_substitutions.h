#pragma once

namespace sonari {

// The windows ask for Windows font names; map each to faces a Linux
// desktop has, so CJK text never falls back to a face without the glyphs.
void RegisterFontSubstitutions();

}  // namespace sonari
