/*
 * Bulk setters that change all four fields inside one update bracket, so listeners hear at most
 * one change instead of up to four.
 */
#include "skin/vs_clip_rect.h"

namespace sonari {

void TVsClipRect::SetRect(const QRect& rect) {
    UpdateBracket bracket(*this);
    SetLeft(rect.left());
    SetTop(rect.top());
    SetWidth(rect.width());
    SetHeight(rect.height());
}

void TVsClipRect::Assign(const TVsClipRect& other) {
    if (&other == this) {
        return;
    }
    UpdateBracket bracket(*this);
    SetLeft(other.m_left);
    SetTop(other.m_top);
    SetWidth(other.m_width);
    SetHeight(other.m_height);
}

}  // namespace sonari
