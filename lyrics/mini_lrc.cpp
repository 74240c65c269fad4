/*
 * Builds the desktop strip and its popup menu, and runs its marquee timer. The constructor builds
 * the skin, places the yellow label with a welcome caption, hangs the menu on both the skin and
 * the label, and starts gd at 250 ms. The label's caption is the only marquee state: SetLyricText
 * replaces it and gdTimer rewrites it each tick. The menu's "还原" and "关闭" items hide the strip and
 * report to LyricsHost.
 */
#include "lyrics/mini_lrc.h"

#include <QAction>
#include <QMenu>

#include "lyrics/lrc_show.h"
#include "lyrics/lyrics_host.h"
#include "lyrics/strip_rules.h"
#include "platform/dialogs.h"
#include "resources/window_stores.h"
#include "skin/skinned_window.h"
#include "skin/vs_composer.h"
#include "skin/vs_label.h"
#include "skin/vs_skin.h"

namespace sonari {

namespace {
// The strip's fixed size; ShowStrip reads it back through width() and height() to centre the
// strip.
constexpr int kWidth = 387;
constexpr int kHeight = 36;
}  // namespace

Tminilrc::Tminilrc(LyricsHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_host(host) {
    SkinnedWindowParts skin = BuildSkinnedWindow(
        this, StoreBytes(WindowStore::minilrc), "fantisty.bmp", clFuchsia, SkinPictures::WhenShown);
    // The composer has to live as long as the skin it drew, so the window keeps it.
    m_composer = std::move(skin.composer);
    VsSkin1 = skin.skin;
    setWindowTitle("MiniLrc");
    resize(kWidth, kHeight);

    Label1 = new TVsLabel(VsSkin1);
    Label1->SetAutoSize(false);
    // The label sits inside the 387 x 36 strip, 18 pixels from the left, leaving 42 pixels of skin
    // on the sides.
    Label1->setGeometry(18, 9, 327, 21);
    Label1->SetAlignment(TVsAlignment::vaCenter);
    QFont font("微软雅黑");
    font.setPixelSize(16);
    font.setBold(true);
    Label1->setFont(font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::yellow);
    Label1->setPalette(palette);
    Label1->SetCaption("Sonari，静听精彩！");

    PopupMenu1 = new QMenu(this);
    N5 = PopupMenu1->addAction("保持最顶端", this, [this] { N5Click(); });
    N5->setCheckable(true);
    N3 = PopupMenu1->addAction("字体", this, [this] { N3Click(); });
    N2 = PopupMenu1->addSeparator();
    N1 = PopupMenu1->addAction("还原", this, [this] { N1Click(); });
    N4 = PopupMenu1->addAction("关闭", this, [this] { N4Click(); });
    // The label covers most of the skin, so both get the menu, opened where the right click
    // happened in screen coordinates.
    for (QWidget* face : {static_cast<QWidget*>(VsSkin1), static_cast<QWidget*>(Label1)}) {
        face->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(face, &QWidget::customContextMenuRequested, this,
                [this, face](const QPoint& at) { PopupMenu1->popup(face->mapToGlobal(at)); });
    }

    // The marquee runs whether the strip is visible or not.
    gd.setInterval(250);
    connect(&gd, &QTimer::timeout, this, [this] { gdTimer(); });
    gd.start();
}

Tminilrc::~Tminilrc() = default;

void Tminilrc::KeepOnTop() {
    // The window already carries WindowStaysOnTopHint, so raising it is all that is left to do.
    raise();
}

void Tminilrc::ShowStrip() {
    const ScreenRect screen = m_host.ScreenGeometry();
    // On a 1920 x 1080 screen the strip goes to left (1920 - 387) / 2 = 766 and top 1080 - 72 =
    // 1008, offset by the screen's own corner.
    const StripPlace place = StripPlacement(screen.width, screen.height, width(), height());
    move(screen.left + place.left, screen.top + place.top);
    show();
    KeepOnTop();
}

void Tminilrc::SetLyricText(const QString& text) {
    Label1->SetCaption(text);
}

void Tminilrc::gdTimer() {
    // Each tick starts from whatever the label shows now, so a new line from SetLyricText starts
    // the marquee over, and a short line is put back centred.
    const MarqueeResult next = MarqueeStep(Label1->Caption().toStdString());
    Label1->SetAlignment(next.centred ? TVsAlignment::vaCenter : TVsAlignment::vaLeftJustify);
    Label1->SetCaption(QString::fromStdString(next.text));
}

void Tminilrc::N5Click() {
    // The menu has toggled the mark; only setting it does something.
    if (N5->isChecked())
        KeepOnTop();
}

void Tminilrc::N3Click() {
    // QFontDialog offers no colour; the label keeps its yellow.
    if (std::optional<QFont> font = m_host.UiDialogs().ChooseFont(this, Label1->font()))
        Label1->setFont(*font);
}

// Hands over from the strip to the lyrics window: the lyrics box is ticked and the lyrics window
// is shown beside the main window.
void Tminilrc::N1Click() {
    hide();
    m_host.SetLyricsBoxTicked();
    m_host.LrcShow().ShowBeside();
}

void Tminilrc::N4Click() {
    // The desktop-lyrics item is unchecked before hiding, so the main window does not keep showing
    // the strip as on.
    m_host.UncheckDesktopLyrics();
    hide();
}

}  // namespace sonari
