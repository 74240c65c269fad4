#pragma once
// The main window's screen-edge hiding on its two timers: qq1 watches the
// main window and the pointer, qq2 re-applies the hidden placement while on.
// The rules are app/edge_hide_rules.h; this file only reads the windows and
// the pointer and applies the result.

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace sonari {

class TMainPlay;
struct Services;

// The name of the program's top-level window under the screen point `at`
// ("MainPlay", "PlayList", ...; `ownWindows` in creation order), or an empty
// text when the point is over no window of the program or over a
// see-through part of a shaped one.
QString TopLevelNameAt(QPoint at, const std::vector<QWidget*>& ownWindows);

class EdgeHide {
  public:
    EdgeHide(TMainPlay& main, Services& services);

    void qq1Timer();
    void qq2Timer();

    // The pointer in screen coordinates; tests set their own.
    void SetPointer(std::function<QPoint()> pointer) { m_pointer = std::move(pointer); }

  private:
    TMainPlay& m_main;
    Services& m_services;
    std::function<QPoint()> m_pointer;
};

}  // namespace sonari
