// The mini player: its panel and the two-frame pictures of its three round
// buttons. The button pictures are copied whole over the panel, so each
// frame starts as the panel's own pixels under the button and the round
// button is drawn on top; any placement within a pixel still matches.

#include "resources/artgen/paint_kit.h"
#include "resources/artgen/pictures.h"

#include <QPainter>
#include <QRadialGradient>

namespace sonari::art {
namespace {

constexpr QSize kPanelSize{316, 44};
constexpr QRect kLeft{12, 5, 35, 35};
constexpr QRect kPlay{60, 5, 35, 36};
constexpr QRect kRight{108, 5, 36, 35};
constexpr QRect kMeter{161, 5, 92, 34};
constexpr QRect kMinimise{264, 8, 12, 12};
constexpr QRect kBack{276, 7, 14, 14};
constexpr QRect kClose{291, 7, 15, 13};

// Panel without the buttons: what lies under each button picture.
QImage PanelBase() {
    QImage img = SurfacePicture(kPanelSize);

    const QRect well = kMeter.adjusted(-1, -1, 1, 1);
    FillBox(img, well, kWell);
    Frame(img, well, kWellEdge, true);
    HLine(img, well.left() + 1, well.right() - 1, well.bottom() + 1, kHighlight);

    // One baseline for the three window glyphs.
    const double middle = 14.0;
    GlyphMinimise(img, {Centre(kMinimise).x(), middle}, kGlyph);
    GlyphRestore(img, {Centre(kBack).x(), middle}, kGlyph);
    GlyphClose(img, {Centre(kClose).x(), middle}, kGlyph);
    EmbossedMark(img, 274, 35);
    return img;
}

enum class Look { Normal, Highlighted };

// A round button of `diameter` centred in `area` of `img`.
void RoundButton(QImage& img, const QRect& area, int diameter, MiniButton which, Look look) {
    const QPointF c = Centre(area) + QPointF(0.5, 0.5);
    const double r = diameter / 2.0;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Soft shadow, a little below the button.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 22));
    p.drawEllipse(c + QPointF(0, 1.2), r + 0.6, r + 0.6);
    QLinearGradient fill(c - QPointF(0, r), c + QPointF(0, r));
    const bool hot = look == Look::Highlighted;
    fill.setColorAt(0.0, QColor(255, 255, 255));
    fill.setColorAt(1.0, hot ? QColor(214, 226, 221) : QColor(222, 223, 223));
    p.setBrush(fill);
    p.setPen(QPen(hot ? kAccent : kOutline, 1.0));
    p.drawEllipse(c, r - 0.5, r - 0.5);
    p.end();

    const QColor glyph = hot ? kAccent : kGlyph;
    const QPointF g = Centre(area);
    switch (which) {
        case MiniButton::Previous:
            GlyphPrevious(img, g, 11, glyph);
            break;
        case MiniButton::Next:
            GlyphNext(img, g, 11, glyph);
            break;
        case MiniButton::Pause:
            GlyphPause(img, g, 12, glyph);
            break;
        case MiniButton::Play:
            GlyphPlay(img, g, 13, glyph);
            break;
    }
}

struct ButtonLayout {
    QRect area;       // the hot spot on the panel
    QSize strip;      // the picture: two frames side by side
    int firstColumn;  // where the normal frame starts in the picture
    int diameter;
};

ButtonLayout LayoutOf(MiniButton which) {
    switch (which) {
        case MiniButton::Previous:
            return {kLeft, {71, 35}, 1, 29};
        case MiniButton::Next:
            return {kRight, {71, 35}, 0, 29};
        case MiniButton::Pause:
        case MiniButton::Play:
            return {kPlay, {70, 36}, 0, 33};
    }
    return {kLeft, {71, 35}, 1, 29};
}

}  // namespace

QImage MiniPanel() {
    QImage img = PanelBase();
    RoundButton(img, kLeft, 29, MiniButton::Previous, Look::Normal);
    RoundButton(img, kPlay, 33, MiniButton::Play, Look::Normal);
    RoundButton(img, kRight, 29, MiniButton::Next, Look::Normal);
    return img;
}

QImage MiniButtonFrames(MiniButton which) {
    const ButtonLayout l = LayoutOf(which);
    const QImage base = PanelBase();
    QImage strip = NewPicture(l.strip);
    const int frameWidth = l.area.width();
    for (int f = 0; f < 2; ++f) {
        QImage frame = base.copy(l.area);
        RoundButton(frame, frame.rect(), l.diameter, which,
                    f == 0 ? Look::Normal : Look::Highlighted);
        QPainter p(&strip);
        p.drawImage(l.firstColumn + f * frameWidth, 0, frame);
    }
    // The column before the first frame shows the panel just left of it.
    for (int x = 0; x < l.firstColumn; ++x) {
        for (int y = 0; y < l.strip.height(); ++y) {
            strip.setPixelColor(x, y, base.pixelColor(l.area.left() - 1, l.area.top() + y));
        }
    }
    return strip;
}

}  // namespace sonari::art
