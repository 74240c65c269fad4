/*
 * Writes QRgb words straight into the image's scanlines. FillRect clips to the width and height
 * cached at construction, and every other drawing reaches pixels only through FillRect or the
 * bounds-checked SetPixel; MoveTo and LineTo share the pen position.
 */
#include "meter/meter_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sonari {

MeterCanvas::MeterCanvas(QImage& image)
    : m_image(image), m_width(image.width()), m_height(image.height()) {}

// Clamps to the image and keeps the half-open range: on a 10-pixel-wide image FillRect(-5, 0, 3,
// 2, c) fills columns 0 to 2 of rows 0 and 1.
void MeterCanvas::FillRect(int x0, int y0, int x1, int y1, QRgb colour) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, m_width);
    y1 = std::min(y1, m_height);
    if (x1 <= x0 || y1 <= y0)
        return;
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(line + x0, line + x1, colour);
    }
}

void MeterCanvas::Rectangle(int x0, int y0, int x1, int y1, QRgb pen, QRgb brush) {
    if (x1 <= x0 || y1 <= y0)
        return;
    if (pen == brush) {
        FillRect(x0, y0, x1, y1, brush);
        return;
    }
    // Each pixel once: the four edges, then the inside.
    FillRect(x0, y0, x1, y0 + 1, pen);
    FillRect(x0, y1 - 1, x1, y1, pen);
    // Side edges skip the top and bottom rows already drawn; for a rectangle two pixels wide the
    // interior range is empty and FillRect skips it.
    FillRect(x0, y0 + 1, x0 + 1, y1 - 1, pen);
    FillRect(x1 - 1, y0 + 1, x1, y1 - 1, pen);
    FillRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, brush);
}

void MeterCanvas::SetPixel(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = colour;
}

void MeterCanvas::MoveTo(int x, int y) {
    m_penX = x;
    m_penY = y;
}

// The pen moves to the end point even when the whole segment is clipped away.
void MeterCanvas::LineTo(int x, int y, QRgb colour) {
    const int fromX = m_penX;
    const int fromY = m_penY;
    m_penX = x;
    m_penY = y;
    // Clip in floating point against a box one pixel wider than the image
    // (Liang-Barsky), so that huge coordinates never walk pixel by pixel.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = double(x) - fromX;
    const double dy = double(y) - fromY;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {fromX + 1.0, double(m_width) - fromX, fromY + 1.0,
                         double(m_height) - fromY};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return;
    }
    // An unclipped start keeps its exact point; a clipped one is rounded from the entry parameter
    // and may lie one pixel outside, where SetPixel drops it.
    const int cx0 = t0 == 0.0 ? fromX : int(std::lround(fromX + t0 * dx));
    const int cy0 = t0 == 0.0 ? fromY : int(std::lround(fromY + t0 * dy));
    const bool endInside = t1 == 1.0;
    const int cx1 = endInside ? x : int(std::lround(fromX + t1 * dx));
    const int cy1 = endInside ? y : int(std::lround(fromY + t1 * dy));
    // A clipped end is not the real end point, so its pixel is drawn; an unclipped end is left for
    // the next segment.
    Bresenham(cx0, cy0, cx1, cy1, !endInside, colour);
}

// Integer Bresenham for any direction: from (0,0) to (3,1) it sets (0,0), (1,0) and (2,1), and
// (3,1) only when lastPixel is true.
void MeterCanvas::Bresenham(int x0, int y0, int x1, int y1, bool lastPixel, QRgb colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        const bool atEnd = x0 == x1 && y0 == y1;
        if (atEnd && !lastPixel)
            return;
        SetPixel(x0, y0, colour);
        if (atEnd)
            return;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

}  // namespace sonari
