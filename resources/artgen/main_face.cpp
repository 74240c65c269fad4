// The main window's face. The hot spots on it carry no pictures of their
// own, so every glyph the user clicks is drawn here, centred on the control
// rectangles of the main window's layout.

#include "resources/artgen/paint_kit.h"
#include "resources/artgen/pictures.h"

namespace sonari::art {
namespace {

constexpr QSize kFaceSize{320, 136};

// Control rectangles of the main window's layout.
constexpr QRect kMenuButton{2, 3, 23, 12};
constexpr QRect kMinimise{283, 4, 12, 12};
constexpr QRect kMiniMode{293, 3, 11, 12};
constexpr QRect kClose{306, 3, 10, 12};
constexpr QRect kMeter{12, 30, 107, 44};
constexpr QRect kVolume{123, 67, 109, 12};
constexpr QRect kSeek{16, 86, 294, 9};
constexpr QRect kPlaylistButton{282, 66, 26, 15};
constexpr QRect kPrevious{23, 104, 19, 19};
constexpr QRect kPlay{47, 104, 19, 20};
constexpr QRect kPause{74, 103, 21, 22};
constexpr QRect kStop{100, 103, 24, 22};
constexpr QRect kNext{126, 103, 24, 21};
constexpr QRect kOpen{157, 104, 27, 20};
constexpr QRect kShuffle{189, 104, 52, 20};
constexpr QRect kRepeat{243, 104, 33, 20};

// The display holds the meter, the three text labels (title, status, time),
// the system label, the volume track, the lyrics box and the list button.
constexpr QRect kDisplayRect{6, 16, 308, 67};
// Button groups of the transport row: playback, then file and play modes.
constexpr QRect kTransportGroup{20, 103, 132, 22};
constexpr QRect kModeGroup{155, 103, 124, 22};

void Dividers(QImage& img, const QRect& group, std::initializer_list<int> xs) {
    for (int x : xs) {
        for (int y = group.top() + 4; y <= group.bottom() - 4; ++y) {
            Blend(img, x, y, kOutline, 0.55);
            Blend(img, x + 1, y, kHighlight, 0.9);
        }
    }
}

void Body(QImage& img) {
    const QRect all(QPoint(0, 0), kFaceSize);
    FillVertical(img, all, kSurfaceTop, kSurfaceBottom);
    Frame(img, all, kOutline, false);
    HLine(img, 1, all.right() - 1, 1, kHighlight);
    VLine(img, 1, 1, all.bottom() - 1, kHighlight);
    // Rounded upper corners; the lower edge meets the docked playlist.
    for (int x : {0, all.right()}) {
        const int inward = x == 0 ? 1 : -1;
        img.setPixelColor(x, 0, kSeeThrough);
        img.setPixelColor(x + inward, 0, kSeeThrough);
        img.setPixelColor(x, 1, kSeeThrough);
        img.setPixelColor(x + inward, 1, kOutline);
    }
}

void TitleRow(QImage& img) {
    RaisedBody(img, kMenuButton);
    GlyphMenu(img, Centre(kMenuButton), kGlyph);
    // The three window glyphs share one baseline (row 12), whatever the
    // slight differences between their click areas.
    const double middle = 9.0;
    GlyphMinimise(img, {Centre(kMinimise).x() - 1.0, middle}, kGlyph);
    GlyphCompact(img, {Centre(kMiniMode).x(), middle}, kGlyph);
    GlyphClose(img, {Centre(kClose).x(), middle}, kGlyph);
}

void Display(QImage& img) {
    SunkenPanel(img, kDisplayRect, kDisplay, kDisplayEdge, kDisplayShade);
    // Meter well, one pixel around the meter.
    const QRect well = kMeter.adjusted(-1, -1, 1, 1);
    FillBox(img, well, kWell);
    Frame(img, well, kWellEdge, true);
    HLine(img, well.left() + 1, well.right() - 1, well.bottom() + 1,
          Mix(kDisplay, kHighlight, 0.35));
    for (int y = kMeter.top() + 10; y < kMeter.bottom(); y += 11) {
        for (int x = kMeter.left() + 1; x < kMeter.right(); x += 2) {
            Blend(img, x, y, kDisplay, 0.12);
        }
    }
    // Dotted rule between the scrolling title and the status line.
    for (int x = 129; x <= 307; x += 2) {
        img.setPixelColor(x, 44, kDisplayShade);
    }
    // Volume: a ramp of bars rising along the thumb's path.
    const int x0 = kVolume.left() + 3;
    const int x1 = kVolume.right() - 4;
    const int base = kVolume.top() + 9;
    for (int x = x0; x + 1 <= x1; x += 4) {
        const int h = 1 + (x - x0) * 7 / (x1 - x0);
        for (int y = base - h + 1; y <= base; ++y) {
            HLine(img, x, x + 1, y, kDisplayShade);
        }
    }
    RaisedBody(img, kPlaylistButton);
    GlyphList(img, Centre(kPlaylistButton), kGlyph);
}

void SeekTrack(QImage& img) {
    const int y = kSeek.top() + 3;
    const int x0 = kSeek.left() + 2;
    const int x1 = kSeek.right() - 2;
    HLine(img, x0 + 1, x1 - 1, y, kOutline);
    HLine(img, x0, x1, y + 1, QColor(204, 208, 207));
    HLine(img, x0 + 1, x1 - 1, y + 2, kHighlight);
    Blend(img, x0, y, kOutline, 0.4);
    Blend(img, x1, y, kOutline, 0.4);
}

void Transport(QImage& img) {
    RaisedBody(img, kTransportGroup);
    RaisedBody(img, kModeGroup);
    Dividers(img, kTransportGroup, {44, 69, 97, 124});
    Dividers(img, kModeGroup, {185, 241});
    GlyphPrevious(img, Centre(kPrevious), 9, kGlyph);
    GlyphPlay(img, Centre(kPlay), 11, kGlyph);
    GlyphPause(img, Centre(kPause), 10, kGlyph);
    GlyphStop(img, Centre(kStop), 9, kGlyph);
    GlyphNext(img, Centre(kNext), 9, kGlyph);
    GlyphEject(img, Centre(kOpen), kGlyph);
    // Line glyphs drawn twice, one pixel apart, to weigh as much as the
    // solid ones beside them.
    for (double dy : {-0.5, 0.5}) {
        GlyphShuffle(img, Centre(kShuffle) + QPointF(0, dy), kGlyph);
        GlyphRepeat(img, Centre(kRepeat) + QPointF(0, dy), kGlyph);
    }
}

}  // namespace

QImage MainFace() {
    QImage img = NewPicture(kFaceSize);
    Body(img);
    TitleRow(img);
    Display(img);
    SeekTrack(img);
    Transport(img);
    EmbossedMark(img, 287, 120);
    return img;
}

}  // namespace sonari::art
