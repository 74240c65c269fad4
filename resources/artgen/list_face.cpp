// The face of the playlist and lyrics windows: a frame for the list, the
// clock line under it and the close corner. It is a full rectangle: the
// playlist window docks under the main window and is never see-through.

#include "resources/artgen/paint_kit.h"
#include "resources/artgen/pictures.h"

namespace sonari::art {

QImage ListFace(QSize size) {
    QImage img = SurfacePicture(size);

    // The list (305 x 350 at 4, 16 in the 320 x 388 face) fills the well
    // with its own background of the surface colour.
    const QRect list(4, 16, size.width() - 15, size.height() - 38);
    const QRect well = list.adjusted(-1, -1, 1, 1);
    FillBox(img, well, kSurface);
    Frame(img, well, kOutline, true);
    HLine(img, well.left() + 1, well.right() - 1, well.bottom() + 1, kHighlight);

    // Clock line: a shallow field under the list.
    const QRect clock(16, well.bottom() + 2, size.width() - 55, 17);
    FillBox(img, clock.adjusted(1, 1, -1, -1), QColor(231, 232, 232));
    Frame(img, clock, QColor(206, 209, 208), true);
    HLine(img, clock.left() + 1, clock.right() - 1, clock.top() + 1, QColor(224, 225, 225));

    // Grip dots in the middle of the top edge: the window drags from here.
    const int cx = size.width() / 2;
    for (int i = -4; i <= 4; ++i) {
        Blend(img, cx + 3 * i, 7, kGlyphSoft, 0.7);
        Blend(img, cx + 3 * i + 1, 8, kHighlight, 1.0);
    }

    // Close corner: the invisible hot spot at (308, -1), 13 x 12.
    const QRect close(size.width() - 12, -1, 13, 12);
    GlyphClose(img, Centre(close), kGlyph);
    return img;
}

}  // namespace sonari::art
