/*
 * Snaps a window being dragged to the screen's work area and to the main window, and drags glued
 * windows along. The constructor makes Moving the owner's move hook, and the destructor removes it
 * while the owner still exists. Each proposed rectangle goes through CorrectMove with the
 * settings, the shared stamps and a steady millisecond clock.
 */
#include "magnet/ob_form_magnet.h"

#include <chrono>
#include <optional>

#include "skin/window_drag.h"

namespace sonari {
namespace {

MagnetRect ToMagnet(const QRect& r) {
    // Right and bottom are left plus width and top plus height, one beyond QRect::right(): left
    // 10, width 100 gives 110.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

std::int64_t SteadyNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A top-level window's outer rectangle as the drag loop moves it.
QRect WindowRect(const QWidget* w) {
    return QRect(w->pos(), w->size());
}

}  // namespace

TOBFormMagnet::TOBFormMagnet(QWidget* owner, Environment environment)
    : m_owner(owner), m_env(std::move(environment)), m_nowMs(SteadyNowMs) {
    SetWindowMoveHook(owner, [this](const QRect& proposed) { return Moving(proposed); });
}

TOBFormMagnet::~TOBFormMagnet() {
    if (!m_owner.isNull()) {
        SetWindowMoveHook(m_owner, {});
    }
}

QRect TOBFormMagnet::Moving(const QRect& proposed) {
    // With the owner gone or the magnet off, the move goes through as proposed.
    if (m_owner.isNull() || !m_settings.active) {
        return proposed;
    }
    const QRect current = WindowRect(m_owner);
    // A copy, so turning off screen snapping affects this move only.
    MagnetSettings settings = m_settings;
    const MagnetRect work = ToMagnet(m_env.workArea ? m_env.workArea() : QRect());
    // Without a screen there is no edge to snap to.
    if (work.Width() <= 0 || work.Height() <= 0) {
        settings.screenMagnet = false;
    }
    std::optional<MagnetRect> main;
    QWidget* mainWindow = m_env.mainWindow ? m_env.mainWindow() : nullptr;
    // The main window is left out when it is the window being moved.
    if (mainWindow != nullptr && mainWindow != m_owner) {
        main = ToMagnet(WindowRect(mainWindow));
    }
    const MagnetRect p = CorrectMove(settings, m_stamps, m_nowMs(), ToMagnet(proposed),
                                     ToMagnet(current), work, main);
    const QRect corrected(p.left, p.top, p.Width(), p.Height());

    if (m_settings.formGlue && m_env.windows) {
        // Glue is tested against the owner's position before the move, and each touching window
        // moves by the owner's offset.
        const QPoint offset = corrected.topLeft() - current.topLeft();
        const MagnetRect c = ToMagnet(current);
        for (QWidget* other : m_env.windows()) {
            if (other == nullptr || other == m_owner || offset.isNull()) {
                continue;
            }
            if (TouchesForGlue(c, ToMagnet(WindowRect(other)))) {
                other->move(other->pos() + offset);
            }
        }
    }
    return corrected;
}

}  // namespace sonari
