#pragma once
// A notification-area icon with tip, balloons and mouse callbacks. Where the
// desktop has no tray, balloons still appear as a small popup of our own at
// the bottom right of the screen; a missing tray never stops the program.

#include <QIcon>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

namespace sonari {

class TrayIcon {
  public:
    struct Handlers {
        std::function<void()> leftClick;         // left button released
        std::function<void()> doubleClick;       // left double click
        std::function<void(QPoint)> rightClick;  // right button released, global cursor
    };

    virtual ~TrayIcon() = default;

    // Adds the icon to the tray. False when the desktop has no tray.
    virtual bool Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsTrayAvailable() const = 0;

    virtual void SetIcon(const QIcon& icon) = 0;
    virtual void SetTip(const QString& tip) = 0;
    virtual QString Tip() const = 0;

    // Information balloon for `timeoutMs`; the title may be empty.
    virtual void ShowBalloon(const QString& title, const QString& text, int timeoutMs) = 0;

    virtual void SetHandlers(Handlers handlers) = 0;
};

std::unique_ptr<TrayIcon> CreateTrayIcon();

// The tip as the tray shows it: the callers' line breaks are CR (or CR LF),
// which Linux trays show as spaces, so they become LF.
QString TipWithLineBreaks(const QString& tip);

}  // namespace sonari
