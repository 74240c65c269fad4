/*
 * Keeps one move hook per window as a named child object of that window, so the hook is destroyed
 * with it, and runs a drag that moves the window by each pointer step after passing the proposed
 * rectangle through that hook. Press must come before Move, and Move returns false once the window
 * is gone.
 */
#include "skin/window_drag.h"

#include <QObject>

namespace sonari {
namespace {

constexpr char kHookName[] = "sonari-window-move-hook";

// Holds the hook as a child of its window, so it goes with the window.
class MoveHookHolder : public QObject {
  public:
    MoveHookHolder(QWidget* window, MoveHook hook) : QObject(window), m_hook(std::move(hook)) {
        setObjectName(kHookName);
    }
    MoveHook m_hook;
};

MoveHookHolder* FindHolder(const QWidget* window) {
    if (window == nullptr) {
        return nullptr;
    }
    for (QObject* child : window->children()) {
        if (child->objectName() == QLatin1String(kHookName)) {
            // Only MoveHookHolder objects in this file are given this name, which is what the cast
            // relies on.
            return static_cast<MoveHookHolder*>(child);
        }
    }
    return nullptr;
}

}  // namespace

void SetWindowMoveHook(QWidget* window, MoveHook hook) {
    if (window == nullptr) {
        return;
    }
    if (MoveHookHolder* holder = FindHolder(window)) {
        if (hook) {
            holder->m_hook = std::move(hook);
        } else {
            delete holder;
        }
        return;
    }
    if (hook) {
        new MoveHookHolder(window, std::move(hook));
    }
}

MoveHook WindowMoveHook(const QWidget* window) {
    const MoveHookHolder* holder = FindHolder(window);
    return holder == nullptr ? MoveHook() : holder->m_hook;
}

void WindowDragLoop::Press(QWidget* window, QPoint global) {
    m_window = window;
    m_lastGlobal = global;
}

bool WindowDragLoop::Move(QPoint global) {
    if (m_window.isNull()) {
        return false;
    }
    // Example: last point (100,100) and new point (103,98) give a delta of (3,-2), which is added
    // to the window's current position.
    const QPoint delta = global - m_lastGlobal;
    m_lastGlobal = global;
    if (delta.isNull()) {
        return true;
    }
    QRect proposed(m_window->pos() + delta, m_window->size());
    if (const MoveHook hook = WindowMoveHook(m_window); hook) {
        proposed = hook(proposed);
    }
    // A hook that keeps the window where it is causes no move.
    if (proposed.topLeft() != m_window->pos()) {
        m_window->move(proposed.topLeft());
    }
    return true;
}

}  // namespace sonari
