// The about box's background: 729 x 425, of which the box shows the top-left
// 480 x 300. A light surface, a quiet header band for the icon and name, a
// pale reading panel under the scrolling credits, and the player's spectrum
// and trace motifs drawn faintly along the bottom.

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "resources/artgen/paint_kit.h"
#include "resources/artgen/pictures.h"

namespace sonari::art {
namespace {

constexpr QSize kPictureSize{729, 425};
constexpr int kShownHeight = 300;
constexpr int kBandBottom = 38;

// A smooth, fixed landscape of bar heights (no randomness: the build is
// reproducible).
double BarHeight(int i) {
    const double x = i * 0.21;
    return 26 + 16 * std::sin(x) + 10 * std::sin(x * 2.3 + 1.1) + 6 * std::sin(x * 5.1 + 0.4);
}

}  // namespace

QImage AboutPicture() {
    QImage img = NewPicture(kPictureSize);
    FillVertical(img, QRect(0, 0, kPictureSize.width(), kShownHeight), QColor(248, 248, 248),
                 QColor(226, 230, 229));
    FillBox(img, QRect(0, kShownHeight, kPictureSize.width(), kPictureSize.height() - kShownHeight),
            QColor(226, 230, 229));

    // Header band behind the icon and the name.
    FillVertical(img, QRect(0, 0, kPictureSize.width(), kBandBottom), kSurfaceTop, kSurfaceBottom);
    HLine(img, 0, kPictureSize.width() - 1, kBandBottom, Mix(kOutline, kSurface, 0.45));
    HLine(img, 0, kPictureSize.width() - 1, kBandBottom + 1, kHighlight);

    // Spectrum bars rising from the bottom edge of the shown part.
    for (int i = 0; i * 8 < kPictureSize.width(); ++i) {
        const int x = i * 8 + 2;
        const int top = kShownHeight - static_cast<int>(BarHeight(i));
        for (int y = top; y < kPictureSize.height(); ++y) {
            const double fade =
                y < kShownHeight ? 0.10 + 0.08 * (y - top) / (kShownHeight - top) : 0.18;
            for (int dx = 0; dx < 6; ++dx)
                Blend(img, x + dx, y, kDisplay, fade);
        }
        HLine(img, x, x + 5, top, Mix(kAccent, kSurface, 0.55));
    }

    // A thin trace across the box, the oscillograph's line.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath trace;
        for (int x = 0; x <= kPictureSize.width(); x += 2) {
            const double y = 214 + 9 * std::sin(x * 0.031) * std::sin(x * 0.0071 + 0.6);
            if (x == 0)
                trace.moveTo(x, y);
            else
                trace.lineTo(x, y);
        }
        QColor line = kAccent;
        line.setAlphaF(0.35);
        p.setPen(QPen(line, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(trace);

        // Pale reading panel under the credits.
        QColor panel = kHighlight;
        panel.setAlphaF(0.55);
        QColor edge = kOutline;
        edge.setAlphaF(0.30);
        p.setPen(QPen(edge, 1.0));
        p.setBrush(panel);
        p.drawRoundedRect(QRectF(86.5, 50.5, 308, 238), 6, 6);
    }
    return img;
}

}  // namespace sonari::art
