/*
 * Skinned controls for the windows. TVsSkin paints the graphic found under its name in its
 * composer and sizes itself and its parent window to it. TVsHotSpot, TVsSlider and TVsLabel are
 * children of a skin. A hot spot emits OnMouseDown on every press it receives, and emits OnClick
 * when a left press that armed it is released inside it. A slider holds an integer position
 * clamped to its range and emits OnChange only when SetPosition or SetMaxValue actually moves it.
 * A label paints its caption with the chosen alignment.
 */
#pragma once
// TEMPORARY stand-ins for the skinned controls until the skin library's
// controls are merged; same names and the calls the windows make. Removed
// at that merge.

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "skin/vs_clip_rect.h"
#include "skin/vs_composer.h"

namespace sonari {

enum class TVsAlignment { vaLeftJustify, vaRightJustify, vaCenter };

class TVsSkin : public QWidget {
    Q_OBJECT
  public:
    explicit TVsSkin(QWidget* form) : QWidget(form) {}
    void SetComposer(TVsComposer* composer) {
        m_composer = composer;
        // Both setters repeat the lookup, so composer and name can be set in either order.
        Changed();
    }
    void SetGraphicName(const QString& name) {
        m_name = name;
        Changed();
    }
    TVsComposer* Composer() const { return m_composer; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!m_image.isNull()) {
            p.drawImage(0, 0, m_image);
        } else {
            // Until a graphic is found, the skin paints a flat light grey.
            p.fillRect(rect(), QColor(238, 238, 238));
        }
    }

  private:
    void Changed() {
        m_image = FindGraphic(m_composer, m_name.toStdString());
        // Only a found image moves the skin to 0,0 and resizes it and its parent to the graphic; a
        // null image leaves both sizes as they were.
        if (!m_image.isNull()) {
            setGeometry(0, 0, m_image.width(), m_image.height());
            if (parentWidget())
                parentWidget()->resize(m_image.size());
        }
        update();
    }
    TVsComposer* m_composer = nullptr;
    QString m_name;
    QImage m_image;
};

class TVsHotSpot : public QWidget {
    Q_OBJECT
  public:
    explicit TVsHotSpot(TVsSkin* skin) : QWidget(skin) {}
    void SetGraphicName(const QString& name) { m_name = name; }
    void SetClipRect(const TVsClipRect& clip) { m_clip = clip; }
  signals:
    void OnClick();
    void OnMouseDown();

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        emit OnMouseDown();
        // OnMouseDown fires for any button, but only a left press on an enabled spot arms a click.
        if (e->button() == Qt::LeftButton && isEnabled())
            m_pressed = true;
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Releasing outside the spot cancels the click, and any release disarms it.
        const bool click = m_pressed && rect().contains(e->position().toPoint());
        m_pressed = false;
        if (click)
            emit OnClick();
    }

  private:
    QString m_name;
    TVsClipRect m_clip;
    bool m_pressed = false;
};

class TVsSlider : public QWidget {
    Q_OBJECT
  public:
    explicit TVsSlider(TVsSkin* skin) : QWidget(skin) {}
    void SetGraphicName(const QString& name) { m_name = name; }
    void SetClipRect(const TVsClipRect& clip) { m_clip = clip; }
    int Position() const { return m_position; }
    int MaxValue() const { return m_max; }
    int MinValue() const { return m_min; }
    void SetMaxValue(int v) {
        // A maximum equal to the current one or not above the minimum is ignored. Lowering it
        // below the position moves the position down with OnChange, e.g. max 100 to 50 with
        // position 80 gives position 50.
        if (v == m_max || v <= m_min)
            return;
        m_max = v;
        if (m_position > m_max)
            SetPosition(m_max);
        update();
    }
    void SetPosition(int v) {
        // Clamping comes before the equality test, so SetPosition(150) on a slider already at max
        // 100 emits nothing.
        v = std::clamp(v, m_min, m_max);
        if (v == m_position)
            return;
        m_position = v;
        update();
        emit OnChange();
    }
  signals:
    void OnChange();

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int l = width() - 8;
        // The thumb's 8 pixels are taken off the width so it stays inside. With width 108, range 0
        // to 100 and position 50, x is 100 * 50 / 100 = 50.
        const int x = m_max > m_min ? l * (m_position - m_min) / (m_max - m_min) : 0;
        p.fillRect(x, 0, 8, height(), isEnabled() ? QColor(90, 110, 100) : QColor(180, 180, 180));
    }

  private:
    QString m_name;
    TVsClipRect m_clip;
    int m_min = 0, m_max = 100, m_position = 0;
};

class TVsLabel : public QWidget {
    Q_OBJECT
  public:
    explicit TVsLabel(TVsSkin* skin) : QWidget(skin) {}
    void SetAutoSize(bool on) { m_autoSize = on; }
    void SetAlignment(TVsAlignment a) {
        m_alignment = a;
        update();
    }
    void SetCaption(const QString& text) {
        m_caption = text;
        update();
    }
    QString Caption() const { return m_caption; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // Right and centre map to their Qt flags, and anything else is drawn left-aligned; the
        // text is always drawn from the top.
        const int flags = m_alignment == TVsAlignment::vaRightJustify ? Qt::AlignRight
                          : m_alignment == TVsAlignment::vaCenter     ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
        p.drawText(rect(), flags | Qt::AlignTop, m_caption);
    }

  private:
    bool m_autoSize = true;
    TVsAlignment m_alignment = TVsAlignment::vaLeftJustify;
    QString m_caption;
};

}  // namespace sonari
