#include "magnet/work_area_snap.h"

#include <cstdlib>

namespace sonari {

QRect SnapToWorkArea(const QRect& window, const QRect& workArea, int distance) {
    if (workArea.isEmpty()) {
        return window;
    }
    // Exclusive right and bottom edges, so a window flush with the edge of
    // the work area ends exactly there.
    const int areaRight = workArea.left() + workArea.width();
    const int areaBottom = workArea.top() + workArea.height();
    QRect out = window;
    if (std::abs(window.left() - workArea.left()) <= distance) {
        out.moveLeft(workArea.left());
    } else if (std::abs(window.left() + window.width() - areaRight) <= distance) {
        out.moveLeft(areaRight - window.width());
    }
    if (std::abs(window.top() - workArea.top()) <= distance) {
        out.moveTop(workArea.top());
    } else if (std::abs(window.top() + window.height() - areaBottom) <= distance) {
        out.moveTop(areaBottom - window.height());
    }
    return out;
}

}  // namespace sonari
