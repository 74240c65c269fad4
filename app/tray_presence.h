#pragma once
// The player's presence in the notification area and the task bar: the tray
// icon RzTray, minimising to it and restoring from it, the close-to-tray icon
// that the system close command adds, and their removal at exit.
//
// Minimising hides only the player's own windows: the tray icon must stay, so
// that there is always a way back (without a tray the windows minimise to the
// task bar instead).

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QMenu;

namespace sonari {

class RzTrayIcon;
class TrayIcon;

class TrayPresence {
  public:
    struct Hooks {
        // Makes a notification-area icon (Services::createTrayIcon).
        std::function<std::unique_ptr<TrayIcon>()> createIcon;
        // The player's windows, in creation order.
        std::function<std::vector<QWidget*>()> windows;
        // A window that stays on the desktop when the others are minimised
        // (the desktop lyrics strip).
        std::function<QWidget*()> staysOnDesktop;
        QMenu* menu = nullptr;  // mainpop
    };
    // `main` is the main window; it outlives the presence.
    TrayPresence(QWidget& main, Hooks hooks);
    ~TrayPresence();

    RzTrayIcon& RzTray() { return *m_rzTray; }
    void ShowBalloon(const QString& title, const QString& text);
    void SetTip(const QString& tip);

    void Minimise();         // VsHotSpot1Click
    void RestoreFromTray();  // the tray's double click, step 1 of N4Click
    // Shows one of the player's windows: at once, or, while the player is
    // minimised to the tray, with the others when they come back.
    void ShowWithPlayer(QWidget* window);
    // Hides one of the player's windows, also for the restore from the tray.
    void HideWithPlayer(QWidget* window);
    // The system close command: hide the main window behind a second icon.
    void CloseToTray();
    bool IsClosedToTray() const { return m_closeToTray != nullptr; }
    TrayIcon* CloseToTrayIcon() const { return m_closeToTray.get(); }
    // Removes both icons (N5Click); nothing more happens after it.
    void Release();

  private:
    void CloseToTrayClicked();

    QWidget& m_main;
    Hooks m_hooks;
    std::unique_ptr<RzTrayIcon> m_rzTray;
    std::unique_ptr<TrayIcon> m_closeToTray;
    std::unique_ptr<TrayIcon> m_retiredTray;
    // Windows hidden by a minimise to the tray, shown again on restore.
    std::vector<QPointer<QWidget>> m_trayHidden;
    bool m_inTray = false;  // minimised to the tray, not yet restored
};

}  // namespace sonari
