/*
 * Builds the player's main window: the skin with its hot spots, two sliders, the three-state
 * lyrics box, meter, labels and a hidden status bar, then the menu mainpop and seven timers, then
 * the tray presence, edge hider and an application-wide arrow-key filter. Most handlers only
 * forward, to Transport for playback, LyricsCommands, TrayPresence, EdgeHide or MainMeter, so the
 * window mostly keeps menus, marks and texts. WindowsCreated must run once the other windows
 * exist: it gives the transport its list and face ports and gives the meter the full-screen
 * window. The single-shot jzlst timer finishes start-up by centring the window, placing the
 * playlist under it and loading the saved list.
 */
#include "app/main_play.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <exception>
#include <filesystem>

#include "app/about.h"
#include "app/app_windows.h"
#include "app/edge_hide.h"
#include "app/lyrics_commands.h"
#include "app/main_meter.h"
#include "app/media_player.h"
#include "app/mini_mode.h"
#include "app/mini_play.h"
#include "app/rz_tray.h"
#include "app/services.h"
#include "app/time_text.h"
#include "app/transport.h"
#include "app/transport_ports.h"
#include "app/tray_presence.h"
#include "app/utility_menu.h"
#include "lyrics/edit_lrc.h"
#include "lyrics/lrc_show.h"
#include "lyrics/mini_lrc.h"
#include "lyrics/ser_lrc.h"
#include "meter/sky_audio_meter.h"
#include "meter/vision.h"
#include "platform/codepage.h"
#include "platform/system_info.h"
#include "playlist/play_list.h"
#include "playlist/saved_list.h"
#include "resources/app_icon.h"
#include "resources/window_stores.h"
#include "skin/skinned_window.h"
#include "skin/ui_text.h"
#include "skin/vs_composer.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_label.h"
#include "skin/vs_skin.h"
#include "skin/vs_slider.h"
#include "tags/b_tag.h"
#include "tags/id3v1.h"

namespace sonari {

namespace {

// The skin's size in pixels, used both for the window's first geometry and for the skin widget.
constexpr int kSkinWidth = 320;
constexpr int kSkinHeight = 136;
const QColor kDisplayColor(149, 166, 160);
// The classic dark grey of the display texts; Qt's lighter gray vanishes on
// the grey-green display.
const QColor kGrey(128, 128, 128);
// Shown by the "播放曲目" submenu's single item at build time and again in FormCreate.
const char* const kNoFile = "暂无文件播放..";

// The arrow keys of every window reach the main window's FormShortCut once
// per press, at the widget that has the focus, while no modal dialog and no
// popup menu is open (the arrows then move through the menu). The key is
// never consumed.
class ShortcutFilter : public QObject {
  public:
    explicit ShortcutFilter(TMainPlay& main) : m_main(main) {}

  protected:
    // Installed on the application, so it sees key presses meant for any object of any window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        // A key press nobody handles propagates to the parent widgets, passing this filter once
        // per receiver; counting only the delivery to the focus widget, or the active window when
        // nothing has focus, makes one press give one FormShortCut call.
        if (watched != target)
            return false;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
            !m_main.isEnabled())
            return false;
        m_main.FormShortCut(static_cast<QKeyEvent*>(event)->key());
        // Returning false lets the key go on to its receiver as usual.
        return false;
    }

  private:
    TMainPlay& m_main;
};

}  // namespace

TMainPlay::TMainPlay(Services& services, AppWindows& windows, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_services(services), m_windows(windows) {
    setWindowTitle("plimo play");
    setFont(PixelFont("MS Sans Serif", 11));
    // Designed place; the start-up placement moves it 100 ms later.
    setGeometry(323, 225, kSkinWidth, kSkinHeight);
    setWindowIcon(AppIcon());

    // The transport gets its list and face ports only later, in WindowsCreated.
    m_transport = std::make_unique<Transport>(*m_services.media);
    m_lyrics = std::make_unique<LyricsCommands>(*this, m_windows, m_services);
    // The utility commands are given the user's home directory.
    m_utility = std::make_unique<UtilityMenu>(*m_services.launcher, QDir::homePath().toStdString());

    BuildControls();
    BuildMenu();
    BuildTimers();

    // Built after BuildMenu, because the tray takes mainpop as its menu.
    TrayPresence::Hooks trayHooks;
    // Asked at each use: the services may be replaced after construction.
    trayHooks.createIcon = [this] { return m_services.createTrayIcon(); };
    trayHooks.windows = [this] { return OwnWindows(); };
    trayHooks.staysOnDesktop = [this] { return static_cast<QWidget*>(m_windows.minilrc); };
    trayHooks.menu = mainpop;
    m_tray = std::make_unique<TrayPresence>(*this, std::move(trayHooks));

    m_edgeHide = std::make_unique<EdgeHide>(*this, m_services);
    m_shortcutFilter = std::make_unique<ShortcutFilter>(*this);
    // The filter keeps a reference to this window, so the destructor takes it off the application
    // before the window goes.
    qApp->installEventFilter(m_shortcutFilter.get());

    FormCreate();
}

TMainPlay::~TMainPlay() {
    qApp->removeEventFilter(m_shortcutFilter.get());
}

void TMainPlay::BuildControls() {
    SkinnedWindowParts skin =
        BuildSkinnedWindow(this, StoreBytes(WindowStore::MainPlay), "sela-main.bmp", clFuchsia);
    m_composer = std::move(skin.composer);
    mainskin = skin.skin;
    mainskin->setGeometry(0, 0, kSkinWidth, kSkinHeight);
    mainskin->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the skin opens mainpop at the click, mapped to screen coordinates.
    connect(mainskin, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mainpop->popup(mainskin->mapToGlobal(at)); });

    // Creates a hot spot on the skin at the given place; a null hint leaves it without a tooltip.
    auto hotSpot = [this](int x, int y, int w, int h, const char* hint) {
        auto* spot = new TVsHotSpot(mainskin);
        spot->setGeometry(x, y, w, h);
        if (hint)
            spot->setToolTip(hint);
        return spot;
    };
    btn4 = hotSpot(23, 104, 19, 19, "上一曲");
    btn1 = hotSpot(47, 104, 19, 20, "播放");
    btn2 = hotSpot(74, 103, 21, 22, "暂停");
    btn3 = hotSpot(100, 103, 24, 22, "停止");
    btn5 = hotSpot(126, 103, 24, 21, "下一曲");
    op1 = hotSpot(157, 104, 27, 20, "打开媒体");
    shuffle = hotSpot(189, 104, 52, 20, "切换随机");
    VsHotSpot4 = hotSpot(243, 104, 33, 20, "列表重复");
    VsHotSpot7 = hotSpot(282, 66, 26, 15, "列表|隐藏");
    VsHotSpot1 = hotSpot(283, 4, 12, 12, "最小化");
    VsHotSpot5 = hotSpot(293, 3, 11, 12, "迷你模式");
    VsHotSpot2 = hotSpot(306, 3, 10, 12, "关闭");
    VsHotSpot3 = hotSpot(2, 3, 23, 12, "菜单");
    // The three caption buttons share one bitmap and one clip rectangle.
    for (TVsHotSpot* spot : {VsHotSpot1, VsHotSpot5, VsHotSpot2}) {
        spot->SetGraphicName("std-buttons.bmp");
        spot->SetClipRect(TVsClipRect(1, 5, 17, 10));
    }
    for (TVsHotSpot* spot : {VsHotSpot1, VsHotSpot5, VsHotSpot2, VsHotSpot3}) {
        spot->setCursor(Qt::PointingHandCursor);
    }

    btn1->SetOnClick([this] { btn1Click(); });
    btn2->SetOnClick([this] { btn2Click(); });
    btn3->SetOnClick([this] { btn3Click(); });
    btn4->SetOnClick([this] { btn4Click(); });
    btn5->SetOnClick([this] { btn5Click(); });
    op1->SetOnClick([this] { N81Click(); });
    shuffle->SetOnClick([this] { N7Click(); });
    VsHotSpot4->SetOnClick([this] { N8Click(); });
    VsHotSpot7->SetOnClick([this] { N70Click(); });
    VsHotSpot1->SetOnClick([this] { VsHotSpot1Click(); });
    VsHotSpot5->SetOnClick([this] { N80Click(); });
    VsHotSpot2->SetOnClick([this] { N5Click(); });
    // A click on the menu spot runs btn1Click; the menu itself opens on the press, through
    // eventFilter.
    VsHotSpot3->SetOnClick([this] { btn1Click(); });
    // Any button pressed on the menu button opens the menu.
    VsHotSpot3->installEventFilter(this);

    trackbar2 = new TVsSlider(mainskin);
    trackbar2->setGeometry(123, 67, 109, 12);
    trackbar2->setToolTip("音量调节");
    trackbar1 = new TVsSlider(mainskin);
    trackbar1->setGeometry(16, 86, 294, 9);
    for (TVsSlider* slider : {trackbar2, trackbar1}) {
        slider->SetGraphicName("vallball_1.bmp");
        slider->SetClipRect(TVsClipRect(0, 0, 16, 11));
    }
    // Volume runs 0 to 255 and starts at 100; the position slider runs 0 to 100 and starts at the
    // left.
    trackbar2->SetMaxValue(255);
    trackbar2->SetPosition(100);
    trackbar1->SetMaxValue(100);
    trackbar1->SetPosition(0);

    chk1 = new QCheckBox("歌词秀", mainskin);
    chk1->setGeometry(242, 65, 39, 16);
    chk1->setFont(PixelFont("MS Sans Serif", 9));
    chk1->setAttribute(Qt::WA_TranslucentBackground);
    // A small box so the caption fits the 39-pixel control.
    chk1->setStyleSheet(
        "QCheckBox { spacing: 2px; } QCheckBox::indicator { width: 9px; height: 9px; }");
    // Three states, and stateChanged fires on programmatic changes too, so chk1Click runs for
    // commands as well as clicks.
    chk1->setTristate(true);
    chk1->setCheckState(Qt::Unchecked);
    connect(chk1, &QCheckBox::stateChanged, this, [this] { chk1Click(); });

    m_meter = std::make_unique<MainMeter>(
        mainskin,
        // Asked at each start: the services may be replaced after construction.
        [this]() -> std::unique_ptr<WaveIn> {
            return m_services.createWaveIn ? m_services.createWaveIn() : nullptr;
        },
        [this] { return m_services.media->Volume(); });
    SkyAudioMeter1 = m_meter->Meter();
    AudioPop = m_meter->Menu();

    // Creates a fixed-size label on the skin with the given font and text colour.
    auto label = [this](int x, int y, int w, int h, const QFont& font, const QColor& colour) {
        auto* text = new TVsLabel(mainskin);
        text->SetAutoSize(false);
        text->setGeometry(x, y, w, h);
        text->setFont(font);
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, colour);
        text->setPalette(palette);
        return text;
    };
    gundong = label(129, 28, 179, 14, PixelFont("微软雅黑", 9, true), kGrey);
    Label1 = label(129, 48, 101, 13, PixelFont("微软雅黑", 9, true), kGrey);
    Label2 = label(231, 48, 76, 12, PixelFont("Consolas", 11, true), kGrey);
    // Right-justified so the time stays against the display's right edge.
    Label2->SetAlignment(TVsAlignment::vaRightJustify);
    Label2->SetCaption("00:00");
    // FormCreate later replaces the empty caption with the system's name.
    Label4 = label(210, 18, 30, 10, PixelFont("Consolas", 9), QColor(192, 192, 192));
    Label4->setToolTip("操作系统版本");
    appname = label(133, 4, 40, 10, PixelFont("Consolas", 9), kGrey);
    appname->SetCaption("Sonari");

    // Never shown: its panels are the status texts other windows read.
    stat1 = new QStatusBar(this);
    stat1->hide();
    // Panel 0 is the track title, panel 1 the position and panel 2 the length; both time panels
    // start at "00:00".
    const int widths[3] = {170, 50, 50};
    for (int i = 0; i < 3; ++i) {
        stat1Panels[i] = new QLabel(i == 0 ? QString() : QString("00:00"), stat1);
        stat1Panels[i]->setFixedWidth(widths[i]);
        stat1->addWidget(stat1Panels[i]);
    }
}

void TMainPlay::BuildMenu() {
    mainpop = new QMenu(this);
    // Adds an item to a menu and, when a member-function handler is given, runs it on trigger;
    // without one the caller connects its own.
    auto item = [this](QMenu* menu, const char* caption, void (TMainPlay::*handler)() = nullptr) {
        QAction* action = menu->addAction(caption);
        if (handler)
            connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    N81 = item(mainpop, "媒体文件", &TMainPlay::N81Click);
    N9 = item(mainpop, "加载文件夹", &TMainPlay::N9Click);
    N35 = item(mainpop, "加载列表", &TMainPlay::N35Click);
    N54 = mainpop->addSeparator();
    // No handler here: the checkable item toggles its mark before triggered, and
    // ShowPlaylistByMark then reads the new mark.
    N70 = item(mainpop, "播放列表（隐）");
    N70->setCheckable(true);
    // The menu toggles the mark itself before this runs.
    connect(N70, &QAction::triggered, this, [this] { ShowPlaylistByMark(); });

    QMenu* control = mainpop->addMenu("播放控制");
    N16 = control->menuAction();
    N17 = item(control, "播放", &TMainPlay::N17Click);
    N18 = item(control, "停止", &TMainPlay::btn3Click);
    N19 = control->addSeparator();
    N20 = item(control, "快进 →", &TMainPlay::N20Click);
    N21 = item(control, "快退 ←", &TMainPlay::N21Click);
    N23 = control->addSeparator();
    N24 = item(control, "上一首", &TMainPlay::btn4Click);
    N25 = item(control, "下一首", &TMainPlay::btn5Click);
    N26 = control->addSeparator();
    N27 = item(control, "弹出光驱", &TMainPlay::N27Click);
    N28 = item(control, "推进光驱", &TMainPlay::N28Click);

    QMenu* sound = mainpop->addMenu("声音控制");
    N29 = sound->menuAction();
    N30 = item(sound, "增大 ↑", &TMainPlay::N30Click);
    N31 = item(sound, "减小 ↓", &TMainPlay::N31Click);
    N32 = item(sound, "静音 ￠", &TMainPlay::N32Click);
    N32->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));

    QMenu* track = mainpop->addMenu("播放曲目");
    N53 = track->menuAction();
    // A plain item without a handler; its text is the "no file" notice until changed.
    listname = track->addAction(kNoFile);

    QMenu* modes = mainpop->addMenu("播放模式");
    N1 = modes->menuAction();
    N2 = item(modes, "顺序播放", &TMainPlay::N2Click);
    N3 = item(modes, "单曲循环", &TMainPlay::N3Click);
    N6 = item(modes, "单曲播放", &TMainPlay::N6Click);
    N7 = item(modes, "随机播放", &TMainPlay::N7Click);
    N8 = item(modes, "列表循环", &TMainPlay::N8Click);
    // A QActionGroup is exclusive by default, so checking one mode unchecks the others; random
    // play is the starting mode.
    auto* group = new QActionGroup(this);
    for (QAction* mode : {N2, N3, N6, N7, N8}) {
        mode->setCheckable(true);
        group->addAction(mode);
    }
    N7->setChecked(true);

    N80 = item(mainpop, "迷你模式&(F5)", &TMainPlay::N80Click);
    N80->setShortcut(QKeySequence(Qt::Key_F5));
    N14 = mainpop->addSeparator();
    QMenu* commands = mainpop->addMenu("计算机指令");
    N46 = commands->menuAction();
    N47 = item(commands, "记事本", &TMainPlay::N47Click);
    N55 = commands->addSeparator();
    Ping1 = item(commands, "Ping指令", &TMainPlay::Ping1Click);
    N48 = item(commands, "运行", &TMainPlay::N48Click);
    N49 = item(commands, "注册表", &TMainPlay::N49Click);
    N56 = commands->addSeparator();
    N51 = item(commands, "关机", &TMainPlay::N51Click);
    N52 = item(commands, "重启", &TMainPlay::N52Click);
    connect(commands, &QMenu::aboutToShow, this, [this] { UtilityMenuShowing(); });
    N85 = mainpop->addSeparator();
    N79 = item(mainpop, "桌面歌词", &TMainPlay::N79Click);
    N79->setCheckable(true);
    N44 = item(mainpop, "歌词秀", &TMainPlay::N44Click);
    N44->setCheckable(true);
    N83 = item(mainpop, "加载歌词", &TMainPlay::N83Click);
    N82 = item(mainpop, "搜索歌词", &TMainPlay::N82Click);
    N84 = item(mainpop, "编辑歌词", &TMainPlay::N84Click);
    N13 = mainpop->addSeparator();
    ballhint1 = item(mainpop, "在屏幕右下角弹出播放提示", &TMainPlay::ballhint1Click);
    ballhint1->setCheckable(true);
    ballhint1->setChecked(true);
    N36 = mainpop->addSeparator();
    SinaBlog1 = item(mainpop, kWebSiteCaption, &TMainPlay::SinaBlog1Click);
    Qzone1 = item(mainpop, kBlogCaption, &TMainPlay::Qzone1Click);
    N11 = item(mainpop, "关于", &TMainPlay::N11Click);
    N50 = mainpop->addSeparator();
    N45 = item(mainpop, "最小化", &TMainPlay::VsHotSpot1Click);
    N4 = item(mainpop, "恢复", &TMainPlay::N4Click);
    N5 = item(mainpop, "退出", &TMainPlay::N5Click);

    // Shortcuts of mainpop work in the windows whose skin uses it.
    addAction(N32);
    addAction(N80);
}

void TMainPlay::BuildTimers() {
    // Sets the interval, runs the handler on each timeout, and starts the timer at once only when
    // `on` is true.
    auto setUp = [this](QTimer& timer, int ms, bool on, void (TMainPlay::*handler)()) {
        timer.setInterval(ms);
        connect(&timer, &QTimer::timeout, this, [this, handler] { (this->*handler)(); });
        if (on)
            timer.start();
    };
    setUp(Timer1, 1000, false, &TMainPlay::Timer1Timer);
    setUp(Timer2, 1000, false, &TMainPlay::Timer2Timer);
    // Timer3, qq1, qq2 and jzlst run from construction; Timer1, Timer2 and gd wait to be started
    // elsewhere.
    setUp(Timer3, 1000, true, &TMainPlay::Timer3Timer);
    setUp(gd, 320, false, &TMainPlay::gdTimer);
    setUp(qq1, 500, true, &TMainPlay::qq1Timer);
    setUp(qq2, 500, true, &TMainPlay::qq2Timer);
    // Made single-shot before setUp starts it, so it fires once, 100 ms after construction.
    jzlst.setSingleShot(true);
    setUp(jzlst, 100, true, &TMainPlay::jzlstTimer);
}

void TMainPlay::WindowsCreated() {
    TPlayList* list = m_windows.PlayList;
    list->VsSkin1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The playlist's right click opens the same main menu, placed at the click on the playlist's
    // skin.
    connect(list->VsSkin1, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& at) { mainpop->popup(list->VsSkin1->mapToGlobal(at)); });
    list->addAction(N32);
    list->addAction(N80);
    m_windows.miniplay->addAction(N32);
    m_windows.miniplay->addAction(N80);
    m_listPort = std::make_unique<PlaylistPort>(*list);
    m_facePort = std::make_unique<MainFacePort>(*this);
    // The transport can reach the playlist and this window's displays only from here on.
    m_transport->SetPorts(*m_listPort, *m_facePort);
    ConnectDisplays();
    m_meter->VisionCreated(*m_windows.Vision);
}

void TMainPlay::FormCreate() {
    // On Linux the version label names the system.
    Label4->SetCaption(QString::fromStdString(SystemName()));
    ScrollCounter = 0;
    listname->setText(kNoFile);
    setAcceptDrops(true);
    UserSeek = false;
}

// Stopping again is harmless for a single-shot timer that has already fired.
void TMainPlay::jzlstTimer() {
    jzlst.stop();
    resize(mainskin->width(), mainskin->height());
    const ScreenRect screen = m_services.screen->Geometry();
    // Integer division truncating toward zero; a small screen gives a
    // negative place, as it should.
    move(screen.left + (screen.width - width()) / 2, screen.top + (screen.height - height()) / 2);
    TPlayList* list = m_windows.PlayList;
    // The playlist is placed directly under the main window, sharing its left edge.
    list->move(x(), y() + height());
    list->show();
    const SavedListStart saved = list->LoadSavedList();
    // Play becomes available whenever a saved list was found, even one that then failed to read.
    if (saved.read.status != ListReadStatus::Missing)
        btn1->setEnabled(true);
    if (!saved.notice.empty())
        ShowBalloon(QString::fromStdString(saved.noticeTitle),
                    QString::fromStdString(saved.notice));
    // Give back what loading the artwork and the list needed only for a moment.
    TrimWorkingSet();
}

// ---- status texts ---------------------------------------------------------

QString TMainPlay::TrackTitleText() const {
    return stat1Panels[0]->text();
}
void TMainPlay::SetTrackTitleText(const QString& text) {
    stat1Panels[0]->setText(text);
}
QString TMainPlay::PositionText() const {
    return stat1Panels[1]->text();
}
void TMainPlay::SetPositionText(const QString& text) {
    stat1Panels[1]->setText(text);
}
QString TMainPlay::LengthText() const {
    return stat1Panels[2]->text();
}
void TMainPlay::SetLengthText(const QString& text) {
    stat1Panels[2]->setText(text);
}

void TMainPlay::SetStatus(const QString& text) {
    Label1->SetCaption(text);
}

// ---- player ---------------------------------------------------------------

PlayMode TMainPlay::CurrentPlayMode() const {
    // The first checked item wins; random play is both N7 and the fallback when none is checked.
    if (N2->isChecked())
        return PlayMode::Sequential;
    if (N3->isChecked())
        return PlayMode::RepeatOne;
    if (N6->isChecked())
        return PlayMode::ReplayOne;
    if (N8->isChecked())
        return PlayMode::RepeatList;
    return PlayMode::Random;
}

const std::string& TMainPlay::CurrentFile() const {
    return m_transport->CurrentFile();
}

TMediaPlayer& TMainPlay::MediaPlayer1() {
    return m_transport->Player();
}

bool TMainPlay::IsPlaying() const {
    return m_transport->IsPlaying();
}

void TMainPlay::SwitchMeters(bool on) {
    m_meter->SwitchMeters(on);
}

void TMainPlay::RepaintMeters() {
    m_meter->RepaintMeters();
}

void TMainPlay::btn1Click() {
    m_transport->Play();
}
void TMainPlay::btn2Click() {
    m_transport->Pause();
}
void TMainPlay::btn3Click() {
    m_transport->Stop();
}
void TMainPlay::btn4Click() {
    m_transport->Previous();
}
void TMainPlay::btn5Click() {
    m_transport->Next();
}

void TMainPlay::N17Click() {
    // The choice rests on the item's caption: "播放" plays, any other text pauses.
    if (N17->text() == "播放") {
        btn1Click();
    } else {
        btn2Click();
    }
}

void TMainPlay::N20Click() {
    m_transport->Forward();
}
void TMainPlay::N21Click() {
    m_transport->Back();
}

void TMainPlay::N27Click() {
    m_services.cdDoor->Open();
}
void TMainPlay::N28Click() {
    m_services.cdDoor->Close();
}

// The checked item of the mode group is the play mode; nothing else changes.
void TMainPlay::SetPlayMode(QAction* item) {
    // The group's exclusivity clears the previous mode's mark.
    item->setChecked(true);
}
void TMainPlay::N2Click() {
    SetPlayMode(N2);
}
void TMainPlay::N3Click() {
    SetPlayMode(N3);
}
void TMainPlay::N6Click() {
    SetPlayMode(N6);
}
void TMainPlay::N7Click() {
    SetPlayMode(N7);
}
void TMainPlay::N8Click() {
    SetPlayMode(N8);
}

void TMainPlay::MediaPlayer1Notify() {
    m_transport->OnNotify();
}

// ---- window life ------------------------------------------------------------

// The search window searches for the playing track as it is shown.
void TMainPlay::N82Click() {
    // Only shows the window; the search for the playing track runs as it is shown.
    m_windows.SerLrc->show();
}

// Run by the list hot spot and by previous and next: the mark toggles here.
void TMainPlay::N70Click() {
    // Called from code, not the menu, so the mark is toggled here before it is read.
    N70->setChecked(!N70->isChecked());
    ShowPlaylistByMark();
}

void TMainPlay::ShowPlaylistByMark() {
    // The check mark means the playlist window is hidden.
    // While the player sits in the tray, a list to be shown waits for the
    // restore instead of standing alone on the desktop.
    TPlayList* list = m_windows.PlayList;
    // Checked hides the playlist, unchecked shows it, both through the tray so the list follows
    // the player's own visibility.
    if (N70->isChecked()) {
        m_tray->HideWithPlayer(list);
    } else {
        m_tray->ShowWithPlayer(list);
    }
}

void TMainPlay::PlaylistHidden() {
    // Only records the mark; the list is already hidden, so ShowPlaylistByMark is not run.
    N70->setChecked(true);
}

void TMainPlay::ShowTagEditor() {
    m_windows.bTag->ShowForSelected();
}

void TMainPlay::VsHotSpot1Click() {
    m_tray->Minimise();
}

std::vector<QWidget*> TMainPlay::OwnWindows() const {
    const AppWindows& w = m_windows;
    // Ten windows in creation order; the tray uses this list through its windows hook.
    return {w.MainPlay, w.PlayList, w.LrcShow, w.about,  w.miniplay,
            w.SerLrc,   w.EditLrc,  w.minilrc, w.Vision, w.bTag};
}

void TMainPlay::N4Click() {
    m_tray->RestoreFromTray();
    m_windows.miniplay->hide();
    // The left edge is derived from the screen geometry and this window's width, and the playlist
    // moves to the same left edge, keeping its own height on screen.
    const int left = MiniModeBackLeft(m_services.screen->Geometry(), width());
    move(left, y());
    m_windows.PlayList->move(left, m_windows.PlayList->y());
    setVisible(true);
    show();
}

void TMainPlay::N5Click() {
    // Set before quitting so that closeEvent accepts the close instead of sending the window to
    // the tray.
    m_exiting = true;
    m_tray->Release();
    QApplication::quit();
}

void TMainPlay::closeEvent(QCloseEvent* event) {
    if (m_exiting) {
        event->accept();
        return;
    }
    // Closing the main window hides it to the tray; only "退出" ends.
    event->ignore();
    m_tray->CloseToTray();
}

bool TMainPlay::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse button pressed on the menu spot opens the menu at once; the event still goes on to
    // the hot spot.
    if (watched == VsHotSpot3 && event->type() == QEvent::MouseButtonPress)
        VsHotSpot3MouseDown();
    return QWidget::eventFilter(watched, event);
}

void TMainPlay::VsHotSpot3MouseDown() {
    // The menu opens to the right of the spot, raised by 30 pixels: for the spot at 2, 3 sized 23
    // by 12 and the window at 800, 472, it opens at 2 + 800 + 23 + 10 = 835, 3 + 472 + 12 - 30 =
    // 457.
    mainpop->popup(QPoint(VsHotSpot3->x() + x() + VsHotSpot3->width() + 10,
                          VsHotSpot3->y() + y() + VsHotSpot3->height() - 30));
}

void TMainPlay::ballhint1Click() {
    // The checkable item has toggled its own mark; nothing else happens.
}

void TMainPlay::FormShortCut(int key) {
    // Left steps back, right steps forward, up raises and down lowers the volume; any other key is
    // ignored.
    switch (key) {
        case Qt::Key_Left:
            N21Click();
            break;
        case Qt::Key_Right:
            N20Click();
            break;
        case Qt::Key_Up:
            N30Click();
            break;
        case Qt::Key_Down:
            N31Click();
            break;
        default:
            break;
    }
}

void TMainPlay::ShowBalloon(const QString& title, const QString& text) {
    m_tray->ShowBalloon(title, text);
}

bool TMainPlay::IsClosedToTray() const {
    return m_tray->IsClosedToTray();
}

RzTrayIcon& TMainPlay::RzTray() {
    return m_tray->RzTray();
}

// ---- lyrics -------------------------------------------------------------------

void TMainPlay::chk1Click() {
    m_lyrics->chk1Click();
}
void TMainPlay::N44Click() {
    m_lyrics->N44Click();
}
void TMainPlay::N79Click() {
    m_lyrics->N79Click();
}
void TMainPlay::N83Click() {
    m_lyrics->N83Click();
}
void TMainPlay::N84Click() {
    m_lyrics->N84Click();
}
void TMainPlay::ReportLyricsError(const QString& text) {
    m_lyrics->ReportError(text);
}
void TMainPlay::LoadLyrics(const std::string& songPath) {
    m_lyrics->LoadLyrics(songPath);
}
Screen& TMainPlay::ScreenService() {
    return *m_services.screen;
}
Dialogs& TMainPlay::UiDialogs() {
    return *m_services.dialogs;
}

// ---- filled by later windows and displays ------------------------------------

void TMainPlay::qq1Timer() {
    // Both edge-hide timers run every 500 ms from construction; the work is EdgeHide's.
    m_edgeHide->qq1Timer();
}
void TMainPlay::qq2Timer() {
    m_edgeHide->qq2Timer();
}

}  // namespace sonari
