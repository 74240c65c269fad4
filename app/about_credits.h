#pragma once
// The about box's credits and the rule by which they scroll.

#include <QString>

namespace sonari {

// Four paragraphs separated by empty lines: author and rights, version and
// build date, contact, first version.
QString AboutCreditsText();

// The credits' top after one 50 ms step: a pixel higher; once the text has
// left the top of the box, it comes back from near the bottom
// (`boxOuterHeight` - 40).
int NextCreditsTop(int top, int textHeight, int boxOuterHeight);

}  // namespace sonari
