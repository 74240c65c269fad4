#include "skin/report_list.h"

#include <QHeaderView>
#include <QTreeView>

namespace sonari {

QTreeView* NewReportList(QWidget* parent, const QRect& geometry, const QFont& font,
                         const QColor& textColour) {
    auto* list = new QTreeView(parent);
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
    palette.setColor(QPalette::Base, QColor(238, 238, 238));
    palette.setColor(QPalette::Window, QColor(238, 238, 238));
    palette.setColor(QPalette::Text, textColour);
    list->setPalette(palette);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    list->header()->setSortIndicatorShown(false);
    return list;
}

}  // namespace sonari
