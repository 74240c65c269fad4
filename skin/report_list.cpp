/*
 * Configures a QTreeView as a flat, read-only list of whole-row single selections at the given
 * geometry, font and text colour. The surface is a fixed light grey, and the header columns stay
 * where they are put, without sort indicators.
 */
#include "skin/report_list.h"

#include <QHeaderView>
#include <QTreeView>

namespace sonari {

void SetUpReportList(QTreeView* list, const QRect& geometry, const QFont& font,
                     const QColor& textColour) {
    list->setGeometry(geometry);
    list->setFrameShape(QFrame::NoFrame);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAllColumnsShowFocus(true);
    list->setFont(font);
    QPalette palette = list->palette();
    // Base and Window are both set to the artwork's surface grey, so the rows and any area below
    // the last row match the window picture.
    palette.setColor(QPalette::Base, QColor(238, 238, 238));
    palette.setColor(QPalette::Window, QColor(238, 238, 238));
    palette.setColor(QPalette::Text, textColour);
    list->setPalette(palette);
    // The last column does not stretch and sections cannot be dragged, so the column widths set
    // elsewhere are kept.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    list->header()->setSortIndicatorShown(false);
}

}  // namespace sonari
