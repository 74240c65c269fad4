#pragma once
// Pixel drawing on the meter's image with the rules the meter's drawings are
// written for: a rectangle covers its top-left corner up to, not including,
// its bottom-right corner (a reversed or empty one draws nothing); a line
// stops just before its end point and the pen moves there, so a polyline
// sets every joint once. Everything is clipped to the image, so points far
// outside (the radial view makes them) cost nothing.

#include <QImage>

namespace sonari {

class MeterCanvas {
  public:
    // `image` must be Format_RGB32 or Format_ARGB32 and outlive the canvas.
    explicit MeterCanvas(QImage& image);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void FillRect(int x0, int y0, int x1, int y1, QRgb colour);
    // Outline in `pen`, interior in `brush`.
    void Rectangle(int x0, int y0, int x1, int y1, QRgb pen, QRgb brush);
    void SetPixel(int x, int y, QRgb colour);
    void MoveTo(int x, int y);
    void LineTo(int x, int y, QRgb colour);

  private:
    void Bresenham(int x0, int y0, int x1, int y1, bool lastPixel, QRgb colour);

    QImage& m_image;
    int m_width;
    int m_height;
    int m_penX = 0;
    int m_penY = 0;
};

}  // namespace sonari
