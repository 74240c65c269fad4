/*
 * Behaviour shared by controls on a skinned panel. The constructor refuses any parent but a
 * TVsSkin, so Skin and Loading cast the parent without a check. The size rule from ConstrainSize
 * applies on SetBounds, AdjustBounds and every resize. Redraw is held back by the lock count and
 * the panel's update bracket. The cursor is either fixed or, with CursorTracking on, switched by
 * ShowTrackingCursor as subclasses report the active part.
 */
#include "skin/vs_skin_graphic_control.h"

#include <QMouseEvent>
#include <stdexcept>

#include "skin/vs_skin.h"

namespace sonari {
namespace {

QWidget* CheckedSkin(QWidget* parent) {
    if (qobject_cast<TVsSkin*>(parent) == nullptr) {
        throw std::runtime_error("Control needs to be placed on a TVsSkin component.");
    }
    return parent;
}

}  // namespace

TVsSkinGraphicControl::TVsSkinGraphicControl(QWidget* parent) : QWidget(CheckedSkin(parent)) {
    // Subclasses receive moves with no button held, for hover and the tracking cursor.
    setMouseTracking(true);
}

TVsSkin* TVsSkinGraphicControl::Skin() const {
    return static_cast<TVsSkin*>(parentWidget());
}

void TVsSkinGraphicControl::SetCursorTracking(bool on) {
    if (on != m_cursorTracking) {
        m_cursorTracking = on;
        ApplyCursor();
    }
}

void TVsSkinGraphicControl::SetControlCursor(const QCursor& cursor) {
    m_controlCursor = cursor;
    ApplyCursor();
}

void TVsSkinGraphicControl::ApplyCursor() {
    // With tracking on the default cursor shows until ShowTrackingCursor sets the control cursor;
    // with no cursor set it is always the default.
    if (m_cursorTracking || !m_controlCursor) {
        unsetCursor();
    } else {
        setCursor(*m_controlCursor);
    }
}

void TVsSkinGraphicControl::ShowTrackingCursor(bool overActivePart) {
    if (!m_cursorTracking) {
        return;
    }
    if (overActivePart && m_controlCursor) {
        setCursor(*m_controlCursor);
    } else {
        unsetCursor();
    }
}

void TVsSkinGraphicControl::SetBounds(int left, int top, int width, int height) {
    setGeometry(QRect(QPoint(left, top), ConstrainSize(QSize(width, height))));
}

void TVsSkinGraphicControl::Redraw() {
    if (m_redrawLock > 0 || Loading()) {
        return;
    }
    update();
}

void TVsSkinGraphicControl::UnlockRedraw() {
    // An unlock with no lock held is ignored, so the count never goes below 0.
    if (m_redrawLock > 0) {
        --m_redrawLock;
    }
}

void TVsSkinGraphicControl::GraphicChanged(bool) {
    AdjustBounds();
}

void TVsSkinGraphicControl::AdjustBounds() {
    const QSize wanted = ConstrainSize(size());
    if (wanted != size()) {
        resize(wanted);
        update();
    }
}

QImage TVsSkinGraphicControl::FindBitmap(const QString& name) const {
    return FindGraphic(Skin()->Composer(), name.toStdString());
}

bool TVsSkinGraphicControl::Loading() const {
    return Skin()->Loading();
}

void TVsSkinGraphicControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Sizes set from outside (resize, setGeometry) obey the size rule too.
    const QSize wanted = ConstrainSize(size());
    // The resize here sends another resizeEvent, which stops once ConstrainSize returns the size
    // it is given.
    if (wanted != size()) {
        resize(wanted);
    }
}

void TVsSkinGraphicControl::mousePressEvent(QMouseEvent* event) {
    if (m_onMouseDown) {
        m_onMouseDown(event->button(), event->position().toPoint());
    }
    // Accepted even with no handler, so the press never reaches the panel and does not start a
    // window drag.
    event->accept();
}

}  // namespace sonari
