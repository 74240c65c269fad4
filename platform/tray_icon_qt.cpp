// The tray icon over QSystemTrayIcon. Two things it adds:
// - a watch that puts the icon (back) into the tray whenever a tray appears:
//   at start when the panel came up after us, and after a restarted panel;
// - balloons of our own (a small popup at the bottom right of the work area)
//   where the desktop has no tray or cannot show messages, so a balloon is
//   never lost.
// Balloon titles and texts are cut to the sizes the player has always used
// (63 and 127 bytes of code page 936), never inside a character.
#include "platform/codepage.h"
#include "platform/tray_icon.h"

#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace sonari {

namespace {

constexpr std::size_t kBalloonTitleBytes = 63;
constexpr std::size_t kBalloonTextBytes = 127;
constexpr int kTrayWatchMs = 2000;
constexpr int kPopupMargin = 12;
constexpr int kPopupMaxWidth = 320;
constexpr int kMaxTimeoutMs = 60 * 1000;

QString CutToCp936Bytes(const QString& text, std::size_t maxBytes) {
    std::size_t used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const std::size_t bytes = Cp936Length(text.mid(end, width).toStdString());
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        end += width;
    }
    return text.left(end);
}

class BalloonPopup final : public QFrame {
  public:
    BalloonPopup() : QFrame(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint) {
        setObjectName(QStringLiteral("sonariBalloonPopup"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 8, 10, 8);
        m_title = new QLabel(this);
        QFont bold = m_title->font();
        bold.setBold(true);
        m_title->setFont(bold);
        m_text = new QLabel(this);
        m_text->setWordWrap(true);
        for (QLabel* l : {m_title, m_text}) {
            l->setTextFormat(Qt::PlainText);
            l->setMaximumWidth(kPopupMaxWidth);
            layout->addWidget(l);
        }
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    }

    void Popup(const QString& title, const QString& text, int timeoutMs) {
        m_title->setText(title);
        m_title->setVisible(!title.isEmpty());
        m_text->setText(text);
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.right() - width() - kPopupMargin + 1,
                 area.bottom() - height() - kPopupMargin + 1);
        }
        show();
        raise();
        m_timer.start(timeoutMs);
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        m_timer.stop();
        hide();
        event->accept();
    }

  private:
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QTimer m_timer;
};

class QtTrayIcon final : public TrayIcon {
  public:
    QtTrayIcon() {
        QObject::connect(&m_icon, &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) { OnActivated(reason); });
        m_watch.setInterval(kTrayWatchMs);
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Watch(); });
    }

    bool Show() override {
        m_wanted = true;
        m_watch.start();
        m_trayWasThere = QSystemTrayIcon::isSystemTrayAvailable();
        if (!m_trayWasThere)
            return false;  // the watch adds it once a tray appears
        m_icon.show();
        return true;
    }

    void Hide() override {
        m_wanted = false;
        m_watch.stop();
        m_icon.hide();
    }

    bool IsVisible() const override { return m_wanted && m_icon.isVisible() && IsTrayAvailable(); }
    bool IsTrayAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

    void SetIcon(const QIcon& icon) override { m_icon.setIcon(icon); }
    void SetTip(const QString& tip) override {
        m_tip = tip;
        m_icon.setToolTip(TipWithLineBreaks(tip));
    }
    QString Tip() const override { return m_tip; }

    void ShowBalloon(const QString& title, const QString& text, int timeoutMs) override {
        const QString t = CutToCp936Bytes(title, kBalloonTitleBytes);
        const QString body = CutToCp936Bytes(text, kBalloonTextBytes);
        const int ms = std::clamp(timeoutMs, 0, kMaxTimeoutMs);
        if (IsVisible() && QSystemTrayIcon::supportsMessages()) {
            m_icon.showMessage(t, body, QSystemTrayIcon::Information, ms);
            return;
        }
        if (!m_popup)
            m_popup = std::make_unique<BalloonPopup>();
        m_popup->Popup(t, body, ms);
    }

    void SetHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }

  private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
            case QSystemTrayIcon::Trigger:
                if (m_handlers.leftClick)
                    m_handlers.leftClick();
                break;
            case QSystemTrayIcon::DoubleClick:
                if (m_handlers.doubleClick)
                    m_handlers.doubleClick();
                break;
            case QSystemTrayIcon::Context:
                if (m_handlers.rightClick)
                    m_handlers.rightClick(QCursor::pos());
                break;
            default:
                break;
        }
    }

    // A tray that (re)appears gets our icon again; one that goes away is
    // simply waited for.
    void Watch() {
        const bool there = QSystemTrayIcon::isSystemTrayAvailable();
        if (there && !m_trayWasThere && m_wanted) {
            m_icon.hide();
            m_icon.show();
        }
        m_trayWasThere = there;
    }

    QSystemTrayIcon m_icon;
    QTimer m_watch;
    std::unique_ptr<BalloonPopup> m_popup;
    Handlers m_handlers;
    QString m_tip;  // as given; the icon shows it with line breaks
    bool m_wanted = false;
    bool m_trayWasThere = false;
};

}  // namespace

QString TipWithLineBreaks(const QString& tip) {
    QString shown = tip;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::unique_ptr<TrayIcon> CreateTrayIcon() {
    return std::make_unique<QtTrayIcon>();
}

}  // namespace sonari
