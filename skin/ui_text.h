#pragma once
// Small conversions every window needs: a font in pixels (the layouts give
// text heights in pixels, so sizes do not follow the screen's DPI) and UTF-8
// text from the logic as a QString.

#include <QFont>
#include <QString>
#include <string>

namespace sonari {

inline QFont PixelFont(const char* family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

inline QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace sonari
