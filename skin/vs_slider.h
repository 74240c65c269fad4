#pragma once
// A thumb moving along a track that the panel bitmap paints. The clip
// rectangle holds two thumb pictures side by side: enabled on the left,
// disabled on the right. OnChange fires on every change of Position, made
// by the user or by the program.

#include <QImage>
#include <functional>

#include "skin/slider_geometry.h"
#include "skin/vs_clip_rect.h"
#include "skin/vs_color.h"
#include "skin/vs_skin_graphic_control.h"

namespace sonari {

class TVsSlider : public TVsSkinGraphicControl {
    Q_OBJECT

  public:
    explicit TVsSlider(QWidget* parent);

    const QString& GraphicName() const { return m_graphicName; }
    void SetGraphicName(const QString& name);
    const TVsClipRect& ClipRect() const { return m_clipRect; }
    void SetClipRect(const TVsClipRect& clip) { m_clipRect.Assign(clip); }
    void SetClipRect(int left, int top, int width, int height) {
        m_clipRect.Assign(TVsClipRect(left, top, width, height));
    }
    TColor MaskColor() const { return m_maskColor; }
    void SetMaskColor(TColor color);

    int MinValue() const { return m_minValue; }
    // Ignored unless below MaxValue; pulls Position up to it.
    void SetMinValue(int value);
    int MaxValue() const { return m_maxValue; }
    // Ignored unless above MinValue; pulls Position down to it.
    void SetMaxValue(int value);
    int Position() const { return m_position; }
    // Clamped to MinValue ... MaxValue; OnChange when it changes.
    void SetPosition(int value);
    TVsSliderDirection Direction() const { return m_direction; }
    void SetDirection(TVsSliderDirection direction);

    const std::function<void()>& OnChange() const { return m_onChange; }
    void SetOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

    const QImage& Bitmap() const { return m_bitmap; }
    SliderGeometry Geometry() const;
    // Where the thumb is drawn for the current Position.
    QRect ThumbRect() const { return Geometry().ThumbRect(m_position); }
    bool Dragging() const { return m_dragging; }

    void GraphicChanged(bool resetClip) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void MoveThumbTo(int q) { SetPosition(Geometry().PositionForThumbAt(q)); }

    QString m_graphicName;
    TVsClipRect m_clipRect;
    TColor m_maskColor = clNone;
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_position = 0;
    TVsSliderDirection m_direction = TVsSliderDirection::sdHorz;
    std::function<void()> m_onChange;
    QImage m_bitmap;
    bool m_dragging = false;
    int m_grabOffset = 0;
};

}  // namespace sonari
