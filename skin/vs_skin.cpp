/*
 * Implements the skinned panel that fills its window. Setters and the update bracket all lead to
 * Changed. It finds the bitmap in the composer's store, rebuilds the window shape only when the
 * bitmap, mask colour or panel position differ from the kept region's inputs, tells the direct
 * skinned children, and sizes panel and window to the bitmap. showEvent finishes a deferred
 * decode, and the mouse handlers move the window through m_drag.
 */
#include "skin/vs_skin.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

#include "skin/vs_skin_graphic_control.h"

namespace sonari {
namespace {

constexpr int kGraphicNameMaxBytes = 255;

QWidget* CheckedForm(QWidget* form) {
    if (form == nullptr || !form->isWindow()) {
        throw std::runtime_error("TVsSkin needs to be placed on a form.");
    }
    return form;
}

// The wait cursor for the region build, restored also on an exception.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

QString BoundGraphicName(const QString& name) {
    QString out = name;
    // Drops characters from the end until the UTF-8 form fits. A trailing low surrogate takes its
    // high surrogate with it, so no half pair remains: a 4-byte UTF-8 character at the end removes
    // two UTF-16 units.
    while (out.toUtf8().size() > kGraphicNameMaxBytes) {
        out.chop(out.size() >= 2 && out.at(out.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    return out;
}

TVsSkin::TVsSkin(QWidget* form) : QWidget(CheckedForm(form)) {
    // Changing window flags hides a shown window, so visibility is read first and restored after.
    const bool visible = form->isVisible();
    form->setWindowFlag(Qt::FramelessWindowHint, true);
    if (visible) {
        form->show();
    }
    // paintEvent fills the whole panel itself, with the image or a filled rectangle, so Qt need
    // not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(form->rect());
    // Notifications from the composer the link is registered with run the change procedure.
    m_link.SetOnChange([this] { Changed(); });
}

TVsSkin::~TVsSkin() = default;

void TVsSkin::SetGraphicName(const QString& name) {
    const QString bounded = BoundGraphicName(name);
    if (bounded != m_graphicName) {
        m_graphicName = bounded;
        Changed();
    }
}

void TVsSkin::SetMaskColor(TColor color) {
    if (color != m_maskColor) {
        m_maskColor = color;
        Changed();
    }
}

TVsComposer* TVsSkin::Composer() const {
    // m_composer is returned only while the link still names it as sender; otherwise the result is
    // nullptr.
    return m_link.Sender() == m_composer ? m_composer : nullptr;
}

void TVsSkin::SetComposer(TVsComposer* composer) {
    if (composer == Composer()) {
        return;
    }
    // Unregisters from the link's current sender, which is what the link is actually attached to.
    if (m_link.Sender() != nullptr) {
        m_link.Sender()->UnRegisterChanges(m_link);
    }
    m_composer = composer;
    if (composer != nullptr) {
        composer->RegisterChanges(m_link);
    }
    Changed();
}

void TVsSkin::EndUpdate() {
    // An EndUpdate with the counter already at 0 does nothing; only the step down to 0 runs
    // Changed.
    if (m_updateCount > 0 && --m_updateCount == 0) {
        Changed();
    }
}

void TVsSkin::Changed() {
    // While loading, the procedure waits; the outermost EndUpdate runs it.
    if (Loading()) {
        return;
    }
    const QWidget* form = window();
    const TVsGraphic* face =
        Composer() == nullptr ? nullptr : Composer()->Graphics().Find(m_graphicName.toStdString());
    // Pixels wait only when asked to, before any show, with the form hidden and a non-empty face
    // not yet decoded.
    m_pixelsWaiting = m_pixelsWhenShown && !m_shown && !form->isVisible() && face != nullptr &&
                      !face->Empty() && !face->Decoded();
    m_bitmap = face == nullptr || m_pixelsWaiting ? QImage() : face->Bitmap();
    // While waiting there is no bitmap, so the size comes from the face itself.
    const QSize faceSize = m_pixelsWaiting ? face->Size() : m_bitmap.size();

    // Waiting pixels are shaped in the first show: the shape kept so far is
    // stale.
    if (m_pixelsWaiting || m_bitmap.isNull() || m_maskColor == clNone) {
        m_rgnData.Clear();
        m_rgnImageKey = 0;
    } else if (m_bitmap.cacheKey() != m_rgnImageKey || m_maskColor != m_rgnMask ||
               pos() != m_rgnOffset) {
        // The wait cursor lasts only for the region build and is restored when this block ends.
        WaitCursor wait;
        m_rgnData = BuildRegionData(m_bitmap, m_maskColor, pos());
        m_rgnImageKey = m_bitmap.cacheKey();
        m_rgnMask = m_maskColor;
        m_rgnOffset = pos();
    }
    ApplyRegion();

    // Children run after m_bitmap and the shape are updated. With false, each keeps its clip
    // rectangle; only direct children are told.
    for (auto* control :
         findChildren<TVsSkinGraphicControl*>(QString(), Qt::FindDirectChildrenOnly)) {
        control->GraphicChanged(false);
    }

    const QRect before = rect();
    // An empty face size keeps the panel's current size.
    setGeometry(QRect(QPoint(0, 0), faceSize.isEmpty() ? size() : faceSize));
    if (form != nullptr && form->size() != size()) {
        window()->resize(size());
    }
    if (rect() != before) {
        update();
    }
}

void TVsSkin::ApplyRegion() {
    QWidget* form = window();
    if (m_rgnData.Empty()) {
        // Empty data leaves the window rectangular.
        form->clearMask();
    } else {
        form->setMask(m_rgnData.ToRegion());
    }
}

void TVsSkin::showEvent(QShowEvent* event) {
    // Sent before the window is mapped: the face is decoded and the window
    // shaped before anything of it is seen.
    m_shown = true;
    // m_shown is already true here, so Changed now decodes and shapes.
    if (m_pixelsWaiting)
        Changed();
    QWidget::showEvent(event);
}

void TVsSkin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_bitmap.isNull()) {
        // The panel has the bitmap's size whenever one is found.
        painter.drawImage(0, 0, m_bitmap);
        return;
    }
    painter.setBrush(palette().window());
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The -1 keeps the 1-pixel dotted outline inside the panel.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TVsSkin::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_formDrag) {
        m_drag.Press(window(), event->globalPosition().toPoint());
        // Accepted, so the press is not passed on to the parent.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TVsSkin::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag.Move(event->globalPosition().toPoint())) {
        QWidget::mouseMoveEvent(event);
    }
}

void TVsSkin::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release ends a drag; anything else goes to QWidget.
    if (event->button() == Qt::LeftButton && m_drag.Active()) {
        m_drag.Release();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace sonari
