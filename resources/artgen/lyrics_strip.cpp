// The desktop lyrics strip: a rounded bar behind large yellow text. Pixels
// outside the bar are the see-through colour, set without smoothing so no
// blended pink fringe can appear at the edge.

#include "resources/artgen/paint_kit.h"
#include "resources/artgen/pictures.h"

namespace sonari::art {
namespace {

constexpr QSize kStripSize{387, 36};
constexpr int kRadius = 9;

// Whether the centre of pixel (x, y) lies inside the rounded bar.
bool Inside(int x, int y, QSize size) {
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double left = kRadius;
    const double right = size.width() - kRadius;
    const double top = kRadius;
    const double bottom = size.height() - kRadius;
    const double cx = px < left ? left : (px > right ? right : px);
    const double cy = py < top ? top : (py > bottom ? bottom : py);
    const double dx = px - cx;
    const double dy = py - cy;
    return dx * dx + dy * dy <= kRadius * kRadius;
}

QImage Strip(const QColor& top, const QColor& bottom, const QColor& edge, const QColor& shine) {
    QImage img = NewPicture(kStripSize, kSeeThrough);
    const QSize size = kStripSize;
    for (int y = 0; y < size.height(); ++y) {
        const QColor row = Mix(top, bottom, double(y) / (size.height() - 1));
        for (int x = 0; x < size.width(); ++x) {
            if (!Inside(x, y, size)) {
                continue;
            }
            const bool rim = !Inside(x - 1, y, size) || !Inside(x + 1, y, size) ||
                             !Inside(x, y - 1, size) || !Inside(x, y + 1, size);
            const bool below = !Inside(x, y - 2, size);
            img.setPixelColor(x, y, rim ? edge : (below ? shine : row));
        }
    }
    return img;
}

}  // namespace

QImage LyricsStrip() {
    return Strip(QColor(58, 66, 64), QColor(30, 35, 34), QColor(92, 106, 101), QColor(78, 88, 85));
}

QImage LyricsStripLight() {
    return Strip(Mix(kDisplay, kHighlight, 0.2), kDisplay, kDisplayEdge,
                 Mix(kDisplay, kHighlight, 0.45));
}

}  // namespace sonari::art
