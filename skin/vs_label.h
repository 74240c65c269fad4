#pragma once
// Transparent text on a skinned panel: the panel shows through around the
// glyphs. An ampersand underlines the next character ("&&" shows one);
// tabs expand. The text colour is the palette's WindowText; the font is the
// widget's font.

#include <QString>

#include "skin/vs_skin_graphic_control.h"
#include "skin/window_drag.h"

namespace sonari {

enum class TVsAlignment { vaLeftJustify, vaRightJustify, vaCenter };
enum class TVsTextLayout { vlTop, vlCenter, vlBottom };

class TVsLabel : public TVsSkinGraphicControl {
    Q_OBJECT

  public:
    explicit TVsLabel(QWidget* parent);

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    TVsAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TVsAlignment alignment);
    // When on, the label takes the size of its text; a right-justified label
    // keeps its right edge.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    TVsTextLayout Layout() const { return m_layout; }
    void SetLayout(TVsTextLayout layout);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool on);
    // Dragging the label with the left button moves its window.
    bool FormDrag() const { return m_formDrag; }
    void SetFormDrag(bool on) { m_formDrag = on; }

    // The Qt text flags of the label (alignment, word break, mnemonic, tabs).
    int TextFlags() const;
    // Sizes the label to its text when AutoSize is on.
    void AdjustToText();

    void GraphicChanged(bool resetClip) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QRect MeasureText(const QRect& bounds) const;

    QString m_caption;
    TVsAlignment m_alignment = TVsAlignment::vaLeftJustify;
    bool m_autoSize = true;
    TVsTextLayout m_layout = TVsTextLayout::vlTop;
    bool m_wordWrap = false;
    bool m_formDrag = true;
    WindowDragLoop m_drag;
};

}  // namespace sonari
