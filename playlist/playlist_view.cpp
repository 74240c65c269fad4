#include "playlist/playlist_view.h"

#include <QMouseEvent>

namespace sonari {

bool PlaylistView::HasSelection() const {
    return selectionModel() && selectionModel()->hasSelection();
}

void PlaylistView::DropCurrentWithoutSelection() {
    if (!HasSelection() && currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
}

void PlaylistView::focusInEvent(QFocusEvent* event) {
    // The base view makes the first row current on focus; a current row
    // without a selection reads as selected while play would do nothing.
    QTreeView::focusInEvent(event);
    DropCurrentWithoutSelection();
}

void PlaylistView::mousePressEvent(QMouseEvent* event) {
    // Below the rows: nothing to select, and the selection stays.
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void PlaylistView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (indexAt(event->position().toPoint()).isValid())
        QTreeView::mouseDoubleClickEvent(event);
    else
        event->accept();
    if (event->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick();
}

void PlaylistView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    DropCurrentWithoutSelection();
}

}  // namespace sonari
