#pragma once
// Dragging a borderless window by its skin: our own press-move-release loop.
// Every proposed window rectangle passes through the window's move hook
// (identity unless one is set) before the window moves, so that the window
// magnet can correct it.
//
// The proposed rectangle is the window's current one moved by the pointer's
// movement since the last event, not the place under the pointer since the
// press: a correction (a snap, a jump away from an edge) stays in effect
// while the drag goes on, and the direction of the pointer is the direction
// of P against the current rectangle.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

namespace sonari {

// Takes the proposed window rectangle (screen coordinates, window size) and
// returns the corrected one.
using MoveHook = std::function<QRect(const QRect&)>;

// Sets the hook of `window` (a top-level widget); an empty function removes
// it. The hook lives as long as the window.
void SetWindowMoveHook(QWidget* window, MoveHook hook);
// The hook of `window`, or nothing.
MoveHook WindowMoveHook(const QWidget* window);

class WindowDragLoop {
  public:
    // Starts dragging `window` at the global point `global`.
    void Press(QWidget* window, QPoint global);
    // Moves the window by the pointer's movement since the last event,
    // through its hook. False when no drag runs.
    bool Move(QPoint global);
    void Release() { m_window = nullptr; }
    bool Active() const { return !m_window.isNull(); }

  private:
    QPointer<QWidget> m_window;
    QPoint m_lastGlobal;
};

}  // namespace sonari
