/*
 * Manages the tray icons and the hiding or minimising of the player's windows. When the RzTray
 * icon is visible, Minimise hides the windows and records them in m_trayHidden; otherwise it
 * minimises them to the task bar. RestoreFromTray shows the recorded windows and restores the
 * minimised ones. ShowWithPlayer and HideWithPlayer keep that record current while the player is
 * in the tray.
 */
#include "app/tray_presence.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "app/rz_tray.h"
#include "platform/tray_icon.h"

namespace sonari {

TrayPresence::TrayPresence(QWidget& main, Hooks hooks) : m_main(main), m_hooks(std::move(hooks)) {
    // A failed creation only produces a warning. m_rzTray stays non-null until Release, so
    // ShowBalloon and SetTip still forward to it.
    m_rzTray = std::make_unique<RzTrayIcon>(m_hooks.createIcon(), m_main.windowIcon());
    // Without a tray the player keeps running; balloons use the popup.
    if (!m_rzTray->Created())
        qWarning("%s", kTrayCreateError);
    m_rzTray->onDoubleClick = [this] { RestoreFromTray(); };
    m_rzTray->onRightClick = [this](QPoint at) {
        m_main.raise();
        m_main.activateWindow();
        m_hooks.menu->popup(at);
    };
}

TrayPresence::~TrayPresence() {
    Release();
}

void TrayPresence::ShowBalloon(const QString& title, const QString& text) {
    if (m_rzTray)
        m_rzTray->ShowBalloon(title, text);
}

void TrayPresence::SetTip(const QString& tip) {
    if (m_rzTray)
        m_rzTray->SetTip(tip);
}

void TrayPresence::Minimise() {
    // With a tray icon to come back through, minimised windows leave the task
    // bar as well (they are hidden); without one they stay reachable there.
    const bool viaTray = m_rzTray && m_rzTray->Icon().IsVisible();
    // The lyrics strip, when there is one, is skipped and stays on the desktop.
    QWidget* strip = m_hooks.staysOnDesktop ? m_hooks.staysOnDesktop() : nullptr;
    for (QWidget* window : m_hooks.windows()) {
        // Windows that are already hidden are not recorded, so a restore does not bring back
        // windows the user had closed.
        if (!window || !window->isVisible() || window == strip)
            continue;
        if (viaTray) {
            m_inTray = true;
            window->hide();
            m_trayHidden.emplace_back(window);
        } else {
            window->showMinimized();
        }
    }
}

void TrayPresence::RestoreFromTray() {
    // A double click while the popup menu is open does nothing.
    if (m_hooks.menu->isVisible())
        return;
    // A QPointer becomes null when its window is destroyed, so destroyed windows are skipped here.
    for (const QPointer<QWidget>& window : m_trayHidden) {
        if (window)
            window->show();
    }
    m_trayHidden.clear();
    m_inTray = false;
    for (QWidget* window : m_hooks.windows()) {
        if (window && window->isMinimized())
            window->showNormal();
    }
    m_main.raise();
    m_main.activateWindow();
}

void TrayPresence::ShowWithPlayer(QWidget* window) {
    if (m_inTray) {
        // While in the tray the window is only queued, at most once, to appear on restore.
        if (std::find(m_trayHidden.begin(), m_trayHidden.end(), window) == m_trayHidden.end())
            m_trayHidden.emplace_back(window);
        return;
    }
    if (m_main.isMinimized())
        window->showMinimized();
    else
        window->show();
}

void TrayPresence::HideWithPlayer(QWidget* window) {
    window->hide();
    // The window is also dropped from the queue, so a later restore does not show it.
    std::erase(m_trayHidden, window);
}

void TrayPresence::CloseToTray() {
    if (!m_closeToTray) {
        auto icon = m_hooks.createIcon();
        icon->SetIcon(m_main.windowIcon());
        icon->SetTip(kCloseToTrayTip);
        TrayIcon::Handlers handlers;
        handlers.leftClick = [this] { CloseToTrayClicked(); };
        handlers.rightClick = [this](QPoint) { m_hooks.menu->popup(QCursor::pos()); };
        icon->SetHandlers(std::move(handlers));
        // If this icon fails to show but RzTray is visible, the icon is kept anyway and the main
        // window still hides.
        if (!icon->Show() && !(m_rzTray && m_rzTray->Icon().IsVisible())) {
            // No tray at all: hiding would leave no way back, so minimise.
            m_main.showMinimized();
            return;
        }
        // Created on the first close only; later closes reuse it until its click retires it.
        m_closeToTray = std::move(icon);
    }
    m_main.hide();
}

void TrayPresence::CloseToTrayClicked() {
    m_main.setVisible(!m_main.isVisible());
    // The icon goes away after its own click handler has returned.
    m_closeToTray->Hide();
    m_retiredTray = std::move(m_closeToTray);
    QTimer::singleShot(0, &m_main, [this] { m_retiredTray.reset(); });
}

void TrayPresence::Release() {
    // The close-to-tray icon is removed first, then RzTray. Afterwards ShowBalloon and SetTip do
    // nothing, since m_rzTray is null.
    m_closeToTray.reset();
    m_rzTray.reset();
}

}  // namespace sonari
