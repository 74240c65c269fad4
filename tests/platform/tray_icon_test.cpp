// The offscreen platform has no tray, so these show the fallback popup.
#include "platform/tray_icon.h"

#include <gtest/gtest.h>

#include "support/pump.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <functional>

namespace sonari {
namespace {

using test::PumpUntil;

// Looks for the fallback popup among top-level widgets by its object name; returns null while none
// has been created.
QWidget* Popup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "sonariBalloonPopup")
            return w;
    }
    return nullptr;
}

// A popup that exists but is hidden counts as not shown.
bool PopupShown() {
    return Popup() && Popup()->isVisible();
}

TEST(TrayIcon, WithoutATrayShowFailsQuietly) {
    auto tray = CreateTrayIcon();
    EXPECT_FALSE(tray->IsTrayAvailable());
    // With no tray, Show reports failure and the icon stays invisible, yet the tip is still stored
    // and read back unchanged.
    EXPECT_FALSE(tray->Show());
    EXPECT_FALSE(tray->IsVisible());
    tray->SetTip("Sonari，静听精彩！");
    EXPECT_EQ(tray->Tip(), "Sonari，静听精彩！");
    tray->Hide();
}

TEST(TrayIcon, TipShowsItsCarriageReturnsAsLineBreaks) {
    // Each lone CR becomes an LF and a CR LF pair collapses to one LF; spaces around the text are
    // kept.
    EXPECT_EQ(TipWithLineBreaks("Song\r  ~Sonari~  "), "Song\n  ~Sonari~  ");
    EXPECT_EQ(TipWithLineBreaks("a\r\nb\nc\r"), "a\nb\nc\n");
    EXPECT_EQ(TipWithLineBreaks("plain"), "plain");
}

TEST(TrayIcon, BalloonFallsBackToAPopupThatGoesAfterItsTime) {
    auto tray = CreateTrayIcon();
    tray->Show();
    // The short 300 ms lifetime lets PumpUntil see the popup close by itself.
    tray->ShowBalloon("正在播放", "歌手 - 歌曲", 300);
    ASSERT_TRUE(PopupShown());
    QWidget* popup = Popup();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(popup->frameGeometry()));
    // Both coordinates past the centre of the available area put the popup in its lower right.
    EXPECT_GT(popup->x(), area.center().x());
    EXPECT_GT(popup->y(), area.center().y());
    const auto labels = popup->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), "正在播放");
    EXPECT_TRUE(labels[0]->font().bold());
    EXPECT_EQ(labels[1]->text(), "歌手 - 歌曲");
    EXPECT_TRUE(PumpUntil([] { return !PopupShown(); }));
}

TEST(TrayIcon, PopupClosesOnClickAndCutsLongTexts) {
    auto tray = CreateTrayIcon();
    // 40 and 100 characters of two bytes each in code page 936.
    tray->ShowBalloon(QString(40, QChar(0x4E2D)), QString(100, QChar(0x6587)), 10000);
    ASSERT_TRUE(PopupShown());
    const auto labels = Popup()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // The cut never splits a two-byte character: a 32nd one would take the title to 64 bytes.
    EXPECT_EQ(labels[0]->text(), QString(31, QChar(0x4E2D)));  // 62 of 63 bytes
    EXPECT_EQ(labels[1]->text(), QString(63, QChar(0x6587)));  // 126 of 127 bytes

    // A left press inside the popup closes it at once, long before its 10000 ms lifetime ends.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Popup()->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Popup(), &press);
    EXPECT_FALSE(PopupShown());

    // An empty title leaves only the text.
    tray->ShowBalloon("", "不支持播放此类文件！", 10000);
    ASSERT_TRUE(PopupShown());
    // With an empty title, the first label, which holds the title, is hidden rather than removed.
    EXPECT_FALSE(Popup()->findChildren<QLabel*>()[0]->isVisible());
    // Destroying the tray icon also takes its popup away.
    tray.reset();
    EXPECT_FALSE(PopupShown());
}

}  // namespace
}  // namespace sonari
