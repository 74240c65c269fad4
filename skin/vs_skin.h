#pragma once
// The skinned panel: covers its window, paints the window's bitmap from the
// store, sizes the window to it, cuts the window to the shape of the pixels
// that are not the mask colour, and drags the window with the left button.
//
// Usage: `auto* skin = new TVsSkin(form);` (form: a top-level widget; it
// becomes borderless), then SetComposer, SetGraphicName, SetMaskColor,
// optionally inside BeginUpdate/EndUpdate so the change procedure runs once.

#include <QImage>
#include <QString>
#include <QWidget>

#include "skin/region_builder.h"
#include "skin/vs_color.h"
#include "skin/vs_composer.h"
#include "skin/window_drag.h"

namespace sonari {

class TVsSkin : public QWidget {
    Q_OBJECT

  public:
    // Throws std::runtime_error("TVsSkin needs to be placed on a form.")
    // unless `form` is a window.
    explicit TVsSkin(QWidget* form);
    ~TVsSkin() override;

    const QString& GraphicName() const { return m_graphicName; }
    void SetGraphicName(const QString& name);
    TColor MaskColor() const { return m_maskColor; }
    void SetMaskColor(TColor color);
    // The store in which the panel and its skinned controls find their
    // bitmaps; nullptr once the store is destroyed. Not owned.
    TVsComposer* Composer() const;
    void SetComposer(TVsComposer* composer);
    bool FormDrag() const { return m_formDrag; }
    void SetFormDrag(bool on) { m_formDrag = on; }

    // While the counter is above 0 (a window being built) the change
    // procedure waits; the outermost EndUpdate runs it once.
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate();
    bool Loading() const { return m_updateCount > 0; }

    // The change procedure: find the bitmap, shape the window, tell the
    // skinned children, size panel and window.
    void Changed();

    // For a window hidden at start: while it has never been shown, a face
    // not decoded yet (a carried store's) is not decoded; the window takes
    // the face's size from its headers, and pixels and shape follow in the
    // first show, before the window reaches the screen.
    void SetPixelsWhenShown(bool on) { m_pixelsWhenShown = on; }
    // Whether the face's pixels wait for the window's first show.
    bool PixelsWaiting() const { return m_pixelsWaiting; }

    // The bitmap found for GraphicName (null when none, or while the pixels
    // wait for the first show).
    const QImage& Bitmap() const { return m_bitmap; }
    // The window's shape as data; empty when the window is not shaped.
    const TRgnData& RgnData() const { return m_rgnData; }
    // Sets the window's shape again from the kept data (no pixels read).
    void ApplyRegion();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString m_graphicName;
    TColor m_maskColor = clNone;
    TVsComposer* m_composer = nullptr;
    TVsChangeLink m_link;
    bool m_formDrag = true;
    int m_updateCount = 0;
    bool m_pixelsWhenShown = false;
    bool m_shown = false;
    bool m_pixelsWaiting = false;

    QImage m_bitmap;
    TRgnData m_rgnData;
    // What the kept region data was built from, so an unchanged bitmap and
    // mask reuse it.
    qint64 m_rgnImageKey = 0;
    TColor m_rgnMask = clNone;
    QPoint m_rgnOffset;

    WindowDragLoop m_drag;
};

// Cuts a name to the 255 bytes (UTF-8) a graphic name holds, keeping whole
// characters.
QString BoundGraphicName(const QString& name);

}  // namespace sonari
