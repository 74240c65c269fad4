#include "meter/sky_audio_meter.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace sonari {

TSkyAudioMeter::TSkyAudioMeter(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    // The image covers every pixel; no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_meter.SetVisible(false);
    m_meter.SetDrawnHandler([this] { Drawn(); });
    resize(200, 100);
}

TSkyAudioMeter::~TSkyAudioMeter() {
    // Before the widget goes: no block handler may post to it afterwards.
    m_meter.SetActive(false);
    m_meter.SetDrawnHandler({});
}

void TSkyAudioMeter::Drawn() {
    if (m_updatePending.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_updatePending = false;
            update();
        },
        Qt::QueuedConnection);
}

void TSkyAudioMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_meter.WithImage([&painter](const QImage& image) { painter.drawImage(0, 0, image); });
}

void TSkyAudioMeter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_meter.Resize(width(), height());
}

// Drawing only pays while the control can be seen; capture goes on.
void TSkyAudioMeter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_meter.SetVisible(true);
}
void TSkyAudioMeter::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_meter.SetVisible(false);
}

void TSkyAudioMeter::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    m_pressed = event->button() == Qt::LeftButton;
}

void TSkyAudioMeter::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit Click();
}

// The second press of a double click is no click of its own.
void TSkyAudioMeter::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = false;
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void TSkyAudioMeter::contextMenuEvent(QContextMenuEvent* event) {
    if (m_popupMenu)
        m_popupMenu->popup(event->globalPos());
    else
        QWidget::contextMenuEvent(event);
}

}  // namespace sonari
