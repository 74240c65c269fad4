#pragma once
// RzTray: the player's notification-area icon over the TrayIcon service. It
// applies the tray's byte limits to tips and balloons. A desktop without a
// tray does not stop the program: the icon reports that it was not created
// and balloons still appear (the service's own popup).

#include <QIcon>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

namespace sonari {

class TrayIcon;

inline constexpr const char* kTrayTip = "Sonari，静听精彩！";
inline constexpr const char* kCloseToTrayTip = "Sonari~静听精彩！";
inline constexpr const char* kTrayCreateError = "Cannot create Shell Notification Icon";
inline constexpr int kBalloonMs = 10000;

class RzTrayIcon {
  public:
    RzTrayIcon(std::unique_ptr<TrayIcon> icon, const QIcon& appIcon);
    ~RzTrayIcon();

    // False when the desktop refused the icon (kTrayCreateError).
    bool Created() const { return m_created; }

    // Changes the tip only to a text shorter than 64 code-page-936 bytes
    // that differs from the current one.
    void SetTip(const QString& tip);
    QString Tip() const;

    // Information balloon for 10 s; title cut to 63 bytes, text to 127.
    void ShowBalloon(const QString& title, const QString& text);

    std::function<void()> onDoubleClick;
    std::function<void(QPoint)> onRightClick;

    TrayIcon& Icon() { return *m_icon; }

  private:
    std::unique_ptr<TrayIcon> m_icon;
    bool m_created = false;
};

}  // namespace sonari
