#include "app/about_credits.h"

namespace sonari {

QString AboutCreditsText() {
    return QStringLiteral(
        "作者：Sonari 开发组\n"
        "版权所有 (C) 2012-2016，保留所有权利。\n"
        "\n"
        "版本：1.9.2.3   编译日期：2016-04-20\n"
        "\n"
        "联系：sonari.example.org\n"
        "\n"
        "初始版本：2012-01-01");
}

int NextCreditsTop(int top, int textHeight, int boxOuterHeight) {
    --top;
    // At or beyond the top edge (a text that grew meanwhile must not scroll
    // away for ever).
    if (top <= -textHeight)
        top = boxOuterHeight - 40;
    return top;
}

}  // namespace sonari
