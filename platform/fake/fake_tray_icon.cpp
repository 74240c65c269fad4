/*
 * Records every call the program makes on the tray icon and models its visibility. Show marks the
 * icon wanted and makes it visible only while the tray is available. SetTrayAvailable works
 * visibility out again from that wish, and the Fire methods pass clicks to the handlers only while
 * the icon is visible.
 */
#include "platform/fake/fake_tray_icon.h"

namespace sonari {

bool FakeTrayIcon::Show() {
    ++m_showCount;
    m_wanted = true;
    // With no tray, Show returns false, yet m_wanted stays set, so a later SetTrayAvailable(true)
    // brings the icon up.
    m_visible = m_trayAvailable;
    return m_visible;
}

void FakeTrayIcon::Hide() {
    ++m_hideCount;
    m_wanted = false;
    m_visible = false;
}

void FakeTrayIcon::SetIcon(const QIcon& icon) {
    ++m_iconSetCount;
    m_icon = icon;
}

void FakeTrayIcon::SetTip(const QString& tip) {
    m_tip = tip;
    m_tips.push_back(tip);
}

void FakeTrayIcon::ShowBalloon(const QString& title, const QString& text, int timeoutMs) {
    m_balloons.push_back({title, text, timeoutMs});
}

void FakeTrayIcon::SetTrayAvailable(bool available) {
    // Like the real icon, one that was asked for comes back with the tray.
    m_trayAvailable = available;
    m_visible = m_wanted && available;
}

void FakeTrayIcon::FireLeftClick() {
    if (m_visible && m_handlers.leftClick)
        m_handlers.leftClick();
}

void FakeTrayIcon::FireDoubleClick() {
    if (m_visible && m_handlers.doubleClick)
        m_handlers.doubleClick();
}

void FakeTrayIcon::FireRightClick(QPoint globalPos) {
    if (m_visible && m_handlers.rightClick)
        m_handlers.rightClick(globalPos);
}

}  // namespace sonari
