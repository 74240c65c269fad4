#pragma once
// The report-style list of the skinned list windows (the playlist and the
// lyrics window): whole-row single selection, no frame, no tree lines, no
// editing, the light grey surface with grey text, fixed columns.

#include <QColor>
#include <QFont>
#include <QRect>

class QTreeView;

namespace sonari {

void SetUpReportList(QTreeView* list, const QRect& geometry, const QFont& font,
                     const QColor& textColour);

}  // namespace sonari
