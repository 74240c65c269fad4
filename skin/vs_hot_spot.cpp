/*
 * A clickable skinned area that shows one of two side-by-side frames of a bitmap: the left one
 * normally, the right one while hovered. Setting a new name fetches the bitmap and resets the clip
 * to the whole bitmap. Clip changes adjust the bounds and repaint. Press, hover and release
 * together decide a click, and mask-coloured pixels count as outside the control.
 */
#include "skin/vs_hot_spot.h"

#include <QMouseEvent>
#include <QPainter>

#include "skin/transparent_copy.h"
#include "skin/vs_skin.h"

namespace sonari {

TVsHotSpot::TVsHotSpot(QWidget* parent) : TVsSkinGraphicControl(parent) {
    resize(25, 25);
    m_clipRect.SetOnChange([this] { ClipChanged(); });
}

void TVsHotSpot::SetGraphicName(const QString& name) {
    const QString bounded = BoundGraphicName(name);
    if (bounded == m_graphicName) {
        return;
    }
    m_graphicName = bounded;
    // While loading, the bitmap is not fetched here.
    if (!Loading()) {
        GraphicChanged(true);
    }
}

void TVsHotSpot::SetMaskColor(TColor color) {
    if (color != m_maskColor) {
        m_maskColor = color;
        Redraw();
    }
}

void TVsHotSpot::ClipChanged() {
    AdjustBounds();
    Redraw();
}

void TVsHotSpot::GraphicChanged(bool resetClip) {
    m_bitmap = FindBitmap(m_graphicName);
    // A missing bitmap keeps the old clip rectangle.
    if (!m_bitmap.isNull() && resetClip) {
        m_clipRect.SetRect(m_bitmap.rect());
    }
    AdjustBounds();
    Redraw();
}

QSize TVsHotSpot::ConstrainSize(QSize asked) const {
    if (m_bitmap.isNull()) {
        return asked;
    }
    // The clip holds two frames side by side, so a 60x20 clip gives a 30x20 control.
    return QSize(m_clipRect.Width() / 2, m_clipRect.Height());
}

QPoint TVsHotSpot::FrameOrigin() const {
    // While hovered, the origin shifts by the control's width, which picks the right-hand frame.
    return QPoint(m_clipRect.Left() + (m_hover ? width() : 0), m_clipRect.Top());
}

bool TVsHotSpot::InActivePart(QPoint point) const {
    if (!rect().contains(point)) {
        return false;
    }
    if (m_maskColor == clNone) {
        return true;
    }
    if (!m_bitmap.isNull()) {
        // Adding FrameOrigin turns the control point into a point of the frame shown now.
        return !IsMaskPixel(m_bitmap, FrameOrigin() + point, m_maskColor);
    }
    // Without a picture the state picture is the panel's pixels underneath.
    return !IsMaskPixel(Skin()->Bitmap(), pos() + point, m_maskColor);
}

void TVsHotSpot::paintEvent(QPaintEvent*) {
    if (m_bitmap.isNull()) {
        return;  // invisible: the panel shows through
    }
    QPainter painter(this);
    painter.drawImage(0, 0, TransparentCopy(m_bitmap, QRect(FrameOrigin(), size()), m_maskColor));
}

void TVsHotSpot::SetHover(bool on) {
    if (on == m_hover) {
        return;
    }
    m_hover = on;
    ShowTrackingCursor(on);
    Redraw();
}

void TVsHotSpot::mousePressEvent(QMouseEvent* event) {
    TVsSkinGraphicControl::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() &&
        InActivePart(event->position().toPoint())) {
        m_pressed = true;
        Redraw();
    }
}

void TVsHotSpot::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (m_pressed) {
        // While pressed the pointer is grabbed: leaving the control still
        // counts as leaving, but coming back does not set Hover again.
        if (!rect().contains(point)) {
            SetHover(false);
        }
        return;
    }
    SetHover(InActivePart(point));
}

void TVsHotSpot::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A click needs a press that began on the active part and hover still set at release; leaving
    // while pressed clears hover until the release.
    const bool click = m_hover && m_pressed;
    // The pressed state is cleared and redrawn before the callback runs, so the handler sees the
    // control released.
    if (m_pressed) {
        m_pressed = false;
        Redraw();
    }
    if (click && m_onClick) {
        m_onClick();
    }
}

void TVsHotSpot::leaveEvent(QEvent* event) {
    TVsSkinGraphicControl::leaveEvent(event);
    SetHover(false);
    // Called even when SetHover made no change, since SetHover returns early when hover was
    // already off.
    ShowTrackingCursor(false);
}

}  // namespace sonari
