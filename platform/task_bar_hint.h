#pragma once
// Keeping a top-level window off the desktop's task bar and pager: on X11
// the window carries the states _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER each time it is shown. Elsewhere (the offscreen
// platform of the tests) nothing happens.

class QWidget;

namespace sonari {

// Lasts as long as the window; call once, shown or not.
void SkipTaskBarAndPager(QWidget* window);

// Whether the window carries both states now (false off X11).
bool SkipsTaskBarAndPager(QWidget* window);

}  // namespace sonari
