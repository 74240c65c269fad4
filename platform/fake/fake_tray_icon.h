#pragma once
// A tray icon that records what the program shows in it and lets a test
// click it. The tray is there unless the test says otherwise.

#include "platform/tray_icon.h"

#include <utility>
#include <vector>

namespace sonari {

class FakeTrayIcon final : public TrayIcon {
  public:
    struct Balloon {
        QString title;
        QString text;
        int timeoutMs;
        bool operator==(const Balloon&) const = default;
    };

    bool Show() override;
    void Hide() override;
    bool IsVisible() const override { return m_visible; }
    bool IsTrayAvailable() const override { return m_trayAvailable; }

    void SetIcon(const QIcon& icon) override;
    void SetTip(const QString& tip) override;
    QString Tip() const override { return m_tip; }

    void ShowBalloon(const QString& title, const QString& text, int timeoutMs) override;
    void SetHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }

    // What the test sees.
    const std::vector<QString>& Tips() const { return m_tips; }  // every SetTip, in order
    const std::vector<Balloon>& Balloons() const { return m_balloons; }
    int ShowCount() const { return m_showCount; }
    int HideCount() const { return m_hideCount; }
    int IconSetCount() const { return m_iconSetCount; }
    const QIcon& Icon() const { return m_icon; }

    // What the test does: the desktop's tray and the user's clicks. A click
    // runs its handler only while the icon is visible, as on a real desktop.
    void SetTrayAvailable(bool available);
    void FireLeftClick();
    void FireDoubleClick();
    void FireRightClick(QPoint globalPos);

  private:
    Handlers m_handlers;
    QIcon m_icon;
    QString m_tip;
    std::vector<QString> m_tips;
    std::vector<Balloon> m_balloons;
    bool m_visible = false;
    bool m_wanted = false;
    bool m_trayAvailable = true;
    int m_showCount = 0;
    int m_hideCount = 0;
    int m_iconSetCount = 0;
};

}  // namespace sonari
