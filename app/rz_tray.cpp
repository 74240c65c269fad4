/*
 * Wraps a TrayIcon for the player. The constructor gives it the app icon and the default tip,
 * routes its double-clicks and right-clicks to the public callbacks, shows it, and keeps Show's
 * result as Created. Tips and balloons pass through the tray_text checks and byte cuts before
 * reaching the icon. The destructor hides it.
 */
#include "app/rz_tray.h"

#include "app/tray_text.h"
#include "platform/tray_icon.h"

namespace sonari {

RzTrayIcon::RzTrayIcon(std::unique_ptr<TrayIcon> icon, const QIcon& appIcon)
    : m_icon(std::move(icon)) {
    m_icon->SetIcon(appIcon);
    m_icon->SetTip(kTrayTip);
    TrayIcon::Handlers handlers;
    // The callbacks are looked up at click time, so they can be set or replaced after
    // construction; an empty one makes the click do nothing.
    handlers.doubleClick = [this] {
        if (onDoubleClick)
            onDoubleClick();
    };
    handlers.rightClick = [this](QPoint at) {
        if (onRightClick)
            onRightClick(at);
    };
    m_icon->SetHandlers(std::move(handlers));
    m_created = m_icon->Show();
}

RzTrayIcon::~RzTrayIcon() {
    m_icon->Hide();
}

void RzTrayIcon::SetTip(const QString& tip) {
    if (ShouldChangeTip(tip, m_icon->Tip()))
        m_icon->SetTip(tip);
}

QString RzTrayIcon::Tip() const {
    return m_icon->Tip();
}

void RzTrayIcon::ShowBalloon(const QString& title, const QString& text) {
    m_icon->ShowBalloon(CutToCp936Bytes(title, kBalloonTitleBytes),
                        CutToCp936Bytes(text, kBalloonTextBytes), kBalloonMs);
}

}  // namespace sonari
