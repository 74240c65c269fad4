/*
 * A slider whose thumb is cut from the left or right half of the clip rectangle, by enabled state,
 * and drawn with the mask colour see-through. SliderGeometry converts between Position and the
 * thumb rectangle; Geometry builds it anew on each call from the size, clip rectangle and range.
 * Every Position change goes through SetPosition, which clamps, repaints and fires OnChange, from
 * the setters, a track click or a drag alike.
 */
#include "skin/vs_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "skin/transparent_copy.h"
#include "skin/vs_skin.h"

namespace sonari {

TVsSlider::TVsSlider(QWidget* parent) : TVsSkinGraphicControl(parent) {
    resize(150, 20);
    // Any change of the clip rectangle repaints the thumb.
    m_clipRect.SetOnChange([this] { Redraw(); });
}

void TVsSlider::SetGraphicName(const QString& name) {
    const QString bounded = BoundGraphicName(name);
    if (bounded == m_graphicName) {
        return;
    }
    m_graphicName = bounded;
    // While loading, the lookup waits; the panel's Changed later calls GraphicChanged(false),
    // which keeps the clip rectangle from the layout.
    if (!Loading()) {
        GraphicChanged(true);
    }
}

void TVsSlider::SetMaskColor(TColor color) {
    if (color != m_maskColor) {
        m_maskColor = color;
        Redraw();
    }
}

void TVsSlider::GraphicChanged(bool resetClip) {
    m_bitmap = FindBitmap(m_graphicName);
    // With no bitmap found, the clip rectangle is left as it was.
    if (!m_bitmap.isNull() && resetClip) {
        m_clipRect.SetRect(m_bitmap.rect());
    }
    AdjustBounds();
    Redraw();
}

void TVsSlider::SetPosition(int value) {
    // Example: range 0 to 100, asked 130, gives 100; an unchanged result fires nothing.
    value = std::clamp(value, m_minValue, m_maxValue);
    if (value == m_position) {
        return;
    }
    m_position = value;
    Redraw();
    if (m_onChange) {
        m_onChange();
    }
}

void TVsSlider::SetMinValue(int value) {
    // The range stays non-empty: with MaxValue 100, SetMinValue(100) is ignored.
    if (value == m_minValue || value >= m_maxValue) {
        return;
    }
    m_minValue = value;
    if (m_position < m_minValue) {
        // Going through SetPosition fires OnChange for the pulled position.
        SetPosition(m_minValue);
    } else {
        Redraw();
    }
}

void TVsSlider::SetMaxValue(int value) {
    if (value == m_maxValue || value <= m_minValue) {
        return;
    }
    m_maxValue = value;
    if (m_position > m_maxValue) {
        SetPosition(m_maxValue);
    } else {
        Redraw();
    }
}

void TVsSlider::SetDirection(TVsSliderDirection direction) {
    if (direction != m_direction) {
        m_direction = direction;
        Redraw();
    }
}

SliderGeometry TVsSlider::Geometry() const {
    SliderGeometry g;
    g.client = size();
    // Each picture takes half the clip width: a 40x20 clip gives a 20x20 thumb.
    g.thumb = QSize(m_clipRect.Width() / 2, m_clipRect.Height());
    g.direction = m_direction;
    g.minValue = m_minValue;
    g.maxValue = m_maxValue;
    return g;
}

void TVsSlider::paintEvent(QPaintEvent*) {
    if (m_bitmap.isNull()) {
        return;  // no thumb; the track is part of the panel bitmap
    }
    const QRect thumb = ThumbRect();
    // The disabled picture starts one thumb width to the right in the bitmap.
    const int frame = isEnabled() ? 0 : 1;
    const QRect source(m_clipRect.Left() + frame * thumb.width(), m_clipRect.Top(), thumb.width(),
                       thumb.height());
    QPainter painter(this);
    painter.drawImage(thumb.topLeft(), TransparentCopy(m_bitmap, source, m_maskColor));
}

void TVsSlider::mousePressEvent(QMouseEvent* event) {
    TVsSkinGraphicControl::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        return;
    }
    const QPoint point = event->position().toPoint();
    const SliderGeometry g = Geometry();
    const QRect thumb = g.ThumbRect(m_position);
    const bool horizontal = m_direction == TVsSliderDirection::sdHorz;
    if (thumb.contains(point)) {
        m_dragging = true;
        // The grab offset keeps the pointer on the same spot of the thumb while dragging.
        m_grabOffset = horizontal ? point.x() - thumb.left() : point.y() - thumb.top();
    } else {
        // A track click centres the thumb on the pointer: with thumb width 20, a click at x 90
        // moves the thumb to 80.
        MoveThumbTo(horizontal ? point.x() - g.thumb.width() / 2
                               : point.y() - g.thumb.height() / 2);
    }
}

void TVsSlider::mouseMoveEvent(QMouseEvent* event) {
    // Tracking is on, so moves with no drag also arrive here and are ignored.
    if (!m_dragging) {
        return;
    }
    const QPoint point = event->position().toPoint();
    MoveThumbTo(m_direction == TVsSliderDirection::sdHorz ? point.x() - m_grabOffset
                                                          : point.y() - m_grabOffset);
}

void TVsSlider::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Any button's release ends a drag and repaints.
    m_dragging = false;
    Redraw();
}

void TVsSlider::changeEvent(QEvent* event) {
    TVsSkinGraphicControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        Redraw();  // the thumb picture changes
    }
}

}  // namespace sonari
