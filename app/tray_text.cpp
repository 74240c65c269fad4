#include "app/tray_text.h"

#include "platform/codepage.h"

namespace sonari {

QString CutToCp936Bytes(const QString& text, int maxBytes) {
    // Walk whole characters (surrogate pairs stay together) so the cut never
    // falls inside one and the kept characters stay exactly as they were.
    std::size_t used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const std::size_t bytes = Cp936Length(text.mid(end, width).toStdString());
        if (used + bytes > static_cast<std::size_t>(maxBytes))
            break;
        used += bytes;
        end += width;
    }
    return text.left(end);
}

bool ShouldChangeTip(const QString& newTip, const QString& currentTip) {
    return Cp936Length(newTip.toStdString()) < static_cast<std::size_t>(kTipLimitBytes) &&
           newTip != currentTip;
}

}  // namespace sonari
