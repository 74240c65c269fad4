#pragma once
// The part of a bitmap a control shows: Left, Top, Width, Height.

#include <QRect>

#include "skin/vs_persistent.h"

namespace sonari {

class TVsClipRect : public TVsPersistent {
  public:
    TVsClipRect() = default;
    TVsClipRect(int left, int top, int width, int height)
        : m_left(left), m_top(top), m_width(width), m_height(height) {}
    TVsClipRect(const TVsClipRect& other) : TVsPersistent(other) { Assign(other); }
    TVsClipRect& operator=(const TVsClipRect& other) {
        Assign(other);
        return *this;
    }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int value) { Set(m_left, value); }
    void SetTop(int value) { Set(m_top, value); }
    void SetWidth(int value) { Set(m_width, value); }
    void SetHeight(int value) { Set(m_height, value); }

    // (Left, Top) with size (Width, Height).
    QRect Rect() const { return QRect(m_left, m_top, m_width, m_height); }
    // Takes Width = right - left and Height = bottom - top (exclusive edges),
    // reporting once.
    void SetRect(const QRect& rect);
    // Copies the four values, reporting once.
    void Assign(const TVsClipRect& other);

    bool operator==(const TVsClipRect& other) const {
        return m_left == other.m_left && m_top == other.m_top && m_width == other.m_width &&
               m_height == other.m_height;
    }

  private:
    void Set(int& field, int value) {
        if (field != value) {
            field = value;
            Changed();
        }
    }

    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace sonari
