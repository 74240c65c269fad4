/*
 * Builds the about box: a fixed 480 x 300 dialog with a picture label, the icon, the name and the
 * credits label. The JPEG bytes are kept until LoadPicture decodes them once, on the first show or
 * on a PictureError call, and are then released; a failed decode is kept as text and the box runs
 * without the picture. A 50 ms timer started in the constructor moves the credits up through
 * NextCreditsTop, whether the box is shown or not. ShowBeside places the box and fades its opacity
 * from 0 to 1. A left-button release inside the picture closes the box through the event filter.
 */
#include "app/about.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <span>

#include "app/about_credits.h"
#include "app/jpeg_picture.h"
#include "resources/about_picture.h"
#include "resources/app_icon.h"

namespace sonari {

namespace {

constexpr int kClientWidth = 480;
constexpr int kClientHeight = 300;
constexpr int kFadeMs = 800;

QFont Rounded(int pixels, bool italic) {
    // Its substitutions to YouYuan and the CJK faces are registered by RegisterFontSubstitutions.
    QFont font("幼圆");
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

}  // namespace

Tabout::Tabout(QWidget* parent) : Tabout(AboutPictureBytes(), parent) {}

Tabout::Tabout(const QByteArray& picture, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_fade(this, "windowOpacity") {
    setWindowTitle("简明介绍");
    setFixedSize(kClientWidth, kClientHeight);

    Img1 = new QLabel(this);
    // Larger than the 480 x 300 client area, so the window clips it; top-left alignment keeps the
    // picture's top-left part in view.
    Img1->setGeometry(0, 0, 729, 425);
    Img1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Decoded in the first show: a box most users never open costs no
    // picture in memory.
    m_picture = picture;
    // A QLabel has no click signal, so releases on the picture are caught in eventFilter.
    Img1->installEventFilter(this);

    Image1 = new QLabel(this);
    Image1->setGeometry(152, 2, 33, 33);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(AppIcon().pixmap(QSize(32, 32)));

    Label1 = new QLabel("Sonari", this);
    Label1->setGeometry(196, 8, 84, 21);
    Label1->setFont(Rounded(21, true));
    Label1->setAutoFillBackground(true);
    QPalette name = Label1->palette();
    name.setColor(QPalette::WindowText, QColor(255, 0, 255));
    name.setColor(QPalette::Window, QColor(203, 231, 206));
    Label1->setPalette(name);

    // Sized to its text, as the credits are in a substituted font whose
    // lines may be wider than the designed 288 x 112.
    Label3 = new QLabel(AboutCreditsText(), this);
    Label3->setFont(Rounded(16, false));
    Label3->move(97, 88);
    Label3->adjustSize();
    // Keeps at least the 288 x 112 area even for short text.
    Label3->resize(std::max(Label3->width(), 288), std::max(Label3->height(), 112));

    m_fade.setDuration(kFadeMs);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);

    // 50 ms per one-pixel step scrolls the credits at 20 pixels a second.
    tmr1.setInterval(50);
    connect(&tmr1, &QTimer::timeout, this, [this] { tmr1Timer(); });
    tmr1.start();
    // Runs after Label3 has its final size, as FormCreate places the text by its height.
    FormCreate();
}

void Tabout::LoadPicture() {
    if (m_pictureLoaded)
        return;
    // Set before decoding, so a picture that throws is not decoded again at the next show.
    m_pictureLoaded = true;
    try {
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(m_picture.constData()),
            static_cast<std::size_t>(m_picture.size()));
        Img1->setPixmap(QPixmap::fromImage(DecodeJpeg(bytes)));
    } catch (const JpegError& e) {
        // Only a broken build gets here; the box works without its picture.
        m_pictureError = QString::fromUtf8(e.what());
        qWarning("%s", e.what());
    }
    // Dropped on success and on failure alike; nothing is left to decode.
    m_picture = QByteArray();
}

const QString& Tabout::PictureError() {
    LoadPicture();
    return m_pictureError;
}

void Tabout::showEvent(QShowEvent* event) {
    // Sent before the box is mapped: it never appears without its picture.
    LoadPicture();
    QWidget::showEvent(event);
}

void Tabout::FormCreate() {
    // Its magnet is set with the other windows' (app/window_magnets.cpp).
    Label3->move(Label3->x(), OuterHeight() - Label3->height());
}

int Tabout::OuterHeight() const {
    return frameGeometry().height();
}

void Tabout::ShowBeside(const QRect& mainFrame) {
    // Puts the box's left at the main frame's left plus width; a frame at left 100, width 300
    // gives x 400.
    move(mainFrame.left() + mainFrame.width(), mainFrame.top());
    // Stopping first and resetting to 0 makes a second call restart the fade from transparent
    // instead of from mid-fade.
    m_fade.stop();
    setWindowOpacity(0.0);
    show();
    m_fade.start();
}

void Tabout::tmr1Timer() {
    // With height 112 and top -111, the step gives -112, which is at -height, so the top jumps to
    // OuterHeight() - 40, e.g. 260 for 300.
    Label3->move(Label3->x(), NextCreditsTop(Label3->y(), Label3->height(), OuterHeight()));
}

void Tabout::Img1Click() {
    close();
}

bool Tabout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Img1 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a release inside the label counts, so pressing and dragging off the picture does
        // not close the box.
        if (mouse->button() == Qt::LeftButton && Img1->rect().contains(mouse->position().toPoint()))
            Img1Click();
    }
    // The event still goes on to the label.
    return QWidget::eventFilter(watched, event);
}

}  // namespace sonari
