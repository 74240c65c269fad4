#pragma once
// Snapping a window to the edges of the screen's work area: the simple snap
// of the desktop lyrics strip, the mini player and the about box (the magnet
// of the other windows has rules of its own, magnet/snap_rules.h).

#include <QRect>

namespace sonari {

// The snap distance these windows use.
inline constexpr int kWorkAreaSnapDistance = 30;

// Returns `window` (a proposed window rectangle, screen coordinates) moved so
// that an edge within `distance` pixels of the same edge of `workArea`, on
// either side of it, lies on that edge. Left wins over right and top over
// bottom, so a window larger than the work area sticks to its top-left.
// The size never changes; an empty work area (no screen) changes nothing.
QRect SnapToWorkArea(const QRect& window, const QRect& workArea,
                     int distance = kWorkAreaSnapDistance);

}  // namespace sonari
