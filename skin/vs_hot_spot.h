#pragma once
// A click area with two pictures side by side in its clip rectangle: normal
// on the left, highlighted on the right. A click needs the press and the
// release on the active part without the pointer leaving in between.

#include <QImage>
#include <functional>

#include "skin/vs_clip_rect.h"
#include "skin/vs_color.h"
#include "skin/vs_skin_graphic_control.h"

namespace sonari {

class TVsHotSpot : public TVsSkinGraphicControl {
    Q_OBJECT

  public:
    explicit TVsHotSpot(QWidget* parent);

    const QString& GraphicName() const { return m_graphicName; }
    // Looks the bitmap up with a reset of the clip rectangle, unless the
    // panel is loading (then the layout's clip rectangle is kept).
    void SetGraphicName(const QString& name);
    const TVsClipRect& ClipRect() const { return m_clipRect; }
    void SetClipRect(const TVsClipRect& clip) { m_clipRect.Assign(clip); }
    void SetClipRect(int left, int top, int width, int height) {
        m_clipRect.Assign(TVsClipRect(left, top, width, height));
    }
    TColor MaskColor() const { return m_maskColor; }
    void SetMaskColor(TColor color);

    const std::function<void()>& OnClick() const { return m_onClick; }
    void SetOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }

    bool Hover() const { return m_hover; }
    bool Pressed() const { return m_pressed; }
    const QImage& Bitmap() const { return m_bitmap; }
    // Whether `point` (control coordinates) lies on the active part.
    bool InActivePart(QPoint point) const;

    void GraphicChanged(bool resetClip) override;

  protected:
    QSize ConstrainSize(QSize asked) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void ClipChanged();
    void SetHover(bool on);
    // The frame's top-left in the bitmap: normal, or highlighted while Hover.
    QPoint FrameOrigin() const;

    QString m_graphicName;
    TVsClipRect m_clipRect;
    TColor m_maskColor = clNone;
    std::function<void()> m_onClick;
    QImage m_bitmap;
    bool m_hover = false;
    bool m_pressed = false;
};

}  // namespace sonari
