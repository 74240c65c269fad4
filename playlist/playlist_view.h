#pragma once
// The list view of the playlist window. The selected row is the current
// song, so the view shows a row as current only while it is selected: no
// focus mark without a selection, and a click beside the rows leaves the
// selection as it is. Every double click on the rows' area is reported,
// on a row or below the last one.

#include <QTreeView>
#include <functional>

namespace sonari {

class PlaylistView : public QTreeView {
    Q_OBJECT
  public:
    using QTreeView::QTreeView;

    // After the view has handled the double click (a double click on another
    // row selects that row first).
    std::function<void()> onDoubleClick;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    bool HasSelection() const;
    void DropCurrentWithoutSelection();
};

}  // namespace sonari
