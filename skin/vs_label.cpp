/*
 * Draws a caption over the skinned panel and can resize itself to fit it. Each setter acts only on
 * a new value, then runs AdjustToText when the size may change and Redraw when the look does.
 * TextFlags feeds both measuring and painting, so size and drawing agree. With FormDrag on, a left
 * press starts a window drag through m_drag; moves and releases either continue that drag or are
 * ignored so the parent gets them.
 */
#include "skin/vs_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace sonari {
namespace {

// Room to measure an unwrapped text in.
constexpr int kMeasureExtent = 1 << 15;

}  // namespace

TVsLabel::TVsLabel(QWidget* parent) : TVsSkinGraphicControl(parent) {
    resize(65, 17);
    // The base turns tracking on; with it off, Qt sends moves only while a button is held, which
    // is all a drag needs.
    setMouseTracking(false);
}

void TVsLabel::SetCaption(const QString& caption) {
    if (caption != m_caption) {
        m_caption = caption;
        AdjustToText();
        Redraw();
    }
}

void TVsLabel::SetAlignment(TVsAlignment alignment) {
    if (alignment != m_alignment) {
        m_alignment = alignment;
        Redraw();
    }
}

void TVsLabel::SetAutoSize(bool on) {
    if (on != m_autoSize) {
        m_autoSize = on;
        AdjustToText();
    }
}

void TVsLabel::SetLayout(TVsTextLayout layout) {
    if (layout != m_layout) {
        m_layout = layout;
        Redraw();
    }
}

void TVsLabel::SetWordWrap(bool on) {
    if (on != m_wordWrap) {
        m_wordWrap = on;
        AdjustToText();
        Redraw();
    }
}

int TVsLabel::TextFlags() const {
    // AlignTop is always set because paintEvent does the vertical placement itself by shifting the
    // rectangle.
    int flags = Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::AlignTop;
    switch (m_alignment) {
        case TVsAlignment::vaLeftJustify:
            flags |= Qt::AlignLeft;
            break;
        case TVsAlignment::vaRightJustify:
            flags |= Qt::AlignRight;
            break;
        case TVsAlignment::vaCenter:
            flags |= Qt::AlignHCenter;
            break;
    }
    if (m_wordWrap) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

QRect TVsLabel::MeasureText(const QRect& bounds) const {
    // An empty caption still measures one line, so the label keeps a height.
    const QString text = m_caption.isEmpty() ? QStringLiteral(" ") : m_caption;
    return QFontMetrics(font()).boundingRect(bounds, TextFlags(), text);
}

void TVsLabel::AdjustToText() {
    if (!m_autoSize) {
        return;
    }
    // With word wrap the text breaks at the current width and only the height is free, so the
    // label may narrow. Without it both sides get 32768 pixels, so lines break only at line
    // breaks.
    const QRect bounds(0, 0, m_wordWrap ? width() : kMeasureExtent, kMeasureExtent);
    const QRect measured = MeasureText(bounds);
    QRect geometry = this->geometry();
    // The right edge is taken before resizing. Example: x 100, width 60 gives right 160; a new
    // width of 40 moves left to 120.
    const int right = geometry.x() + geometry.width();
    geometry.setSize(QSize(measured.width(), measured.height()));
    if (m_alignment == TVsAlignment::vaRightJustify) {
        geometry.moveLeft(right - measured.width());
    }
    // Skips setGeometry when nothing changed, so no needless move or resize events.
    if (geometry != this->geometry()) {
        setGeometry(geometry);
    }
}

void TVsLabel::GraphicChanged(bool) {
    AdjustToText();
}

void TVsLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    QRect area = rect();
    // Example: height 40, text 16 gives room 24, so vlCenter shifts by 12 and vlBottom by 24. Text
    // taller than the label gives a negative room and shifts the text up.
    if (m_layout != TVsTextLayout::vlTop) {
        const int textHeight = MeasureText(area).height();
        const int room = height() - textHeight;
        area.translate(0, m_layout == TVsTextLayout::vlCenter ? room / 2 : room);
    }
    if (!isEnabled()) {
        // Embossed: highlight one pixel down-right, shadow in place.
        painter.setPen(palette().color(QPalette::Active, QPalette::Light));
        painter.drawText(area.translated(1, 1), TextFlags(), m_caption);
        painter.setPen(palette().color(QPalette::Active, QPalette::Dark));
    } else {
        painter.setPen(palette().color(QPalette::WindowText));
    }
    painter.drawText(area, TextFlags(), m_caption);
}

void TVsLabel::mousePressEvent(QMouseEvent* event) {
    TVsSkinGraphicControl::mousePressEvent(event);
    // The base handler has already run OnMouseDown and accepted the event.
    if (event->button() == Qt::LeftButton && m_formDrag) {
        m_drag.Press(window(), event->globalPosition().toPoint());
    } else if (event->button() != Qt::LeftButton) {
        // A left press with FormDrag off stays accepted by the base.
        event->ignore();  // the panel's context menu and such
    }
}

void TVsLabel::mouseMoveEvent(QMouseEvent* event) {
    // When Move reports false the event is ignored, so Qt offers it to the parent.
    if (!m_drag.Move(event->globalPosition().toPoint())) {
        event->ignore();
    }
}

void TVsLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button ends a drag; other releases go to the parent.
    if (m_drag.Active() && event->button() == Qt::LeftButton) {
        m_drag.Release();
        return;
    }
    event->ignore();
}

void TVsLabel::changeEvent(QEvent* event) {
    TVsSkinGraphicControl::changeEvent(event);
    // A new font changes the text's size, so it is measured again.
    if (event->type() == QEvent::FontChange) {
        AdjustToText();
        Redraw();
    } else if (event->type() == QEvent::EnabledChange) {
        Redraw();
    }
}

}  // namespace sonari
