#pragma once
// TMainPlay: the main window, hub of the player. It owns the playback device
// wrapper, the player state, the main menu mainpop, the tray icons and the
// timers; every other window plays, pauses, stops and steps through it.

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/play_rules.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QStatusBar;

namespace sonari {

struct AppWindows;
struct Services;
class EdgeHide;
class RzTrayIcon;
class Dialogs;
class LyricsCommands;
class Screen;
class TMediaPlayer;
class MainMeter;
class Transport;
class TransportFace;
class TransportList;
class TrayIcon;
class TrayPresence;
class TSkyAudioMeter;
class TVsComposer;
class TVsHotSpot;
class TVsLabel;
class TVsSkin;
class TVsSlider;
class UtilityMenu;

class TMainPlay : public QWidget {
    Q_OBJECT
  public:
    // `windows` is filled by the caller as the other windows are created;
    // the main window reaches them through it.
    TMainPlay(Services& services, AppWindows& windows, QWidget* parent = nullptr);
    ~TMainPlay() override;

    // Player state; the transport keeps it.
    PlayMode CurrentPlayMode() const;  // the checked item of "播放模式"
    const std::string& CurrentFile() const;
    TMediaPlayer& MediaPlayer1();
    Transport& Player() { return *m_transport; }

    // The hidden status bar's three texts.
    QString TrackTitleText() const;
    void SetTrackTitleText(const QString& text);
    QString PositionText() const;
    void SetPositionText(const QString& text);
    QString LengthText() const;
    void SetLengthText(const QString& text);

    // Transport: each forwards to Player().
    void btn1Click();
    void btn2Click();
    void btn3Click();
    void btn4Click();
    void btn5Click();
    void N17Click();
    void N20Click();
    void N21Click();
    void N27Click();
    void N28Click();
    void N2Click();
    void N3Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void MediaPlayer1Notify();

    // Window life.
    // The other windows exist now: share the menu and its shortcuts.
    void WindowsCreated();
    void FormCreate();
    void jzlstTimer();
    void N70Click();
    void VsHotSpot1Click();
    // The player's ten windows, in creation order.
    std::vector<QWidget*> OwnWindows() const;
    void N4Click();
    void N5Click();
    void VsHotSpot3MouseDown();
    void ballhint1Click();
    // Arrow keys from every window; never consumes the key.
    void FormShortCut(int key);
    void ShowBalloon(const QString& title, const QString& text);
    void SetStatus(const QString& text);  // Label1
    // Both meters (this window's and the full-screen one) on or off.
    void SwitchMeters(bool on);
    void RepaintMeters();
    bool IsClosedToTray() const;
    RzTrayIcon& RzTray();
    EdgeHide& EdgeHider() { return *m_edgeHide; }  // qq1 and qq2 (app/edge_hide.h)

    // Utility menu, web links, about box and mini mode (main_play_tools.cpp).
    void N47Click();
    void Ping1Click();
    void N48Click();
    void N49Click();
    void N51Click();
    void N52Click();
    void SinaBlog1Click();
    void Qzone1Click();
    void N11Click();
    // Back from mini mode (the mini player's vsback and double click).
    void BackFromMiniMode();

    // Commands whose behaviour later issues fill; they do nothing yet.
    void N81Click();
    void N82Click();
    void N9Click();
    void N35Click();
    void N30Click();
    void N31Click();
    void N32Click();
    void N80Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void gdTimer();
    void qq1Timer();
    void qq2Timer();

    // Position, volume and status displays; adding media
    // (main_play_display.cpp).
    void TrackBar1Change();
    void trackbar1MouseMove(int x);
    void TrackBar2Change();
    // Files dropped on the main window or, with `onPlaylist`, on the
    // playlist window: added and played at once.
    void FilesDropped(const std::vector<std::string>& paths, bool onPlaylist);

    // Lyrics commands (lyrics_commands.cpp).
    void chk1Click();
    void N44Click();
    void N79Click();
    void N83Click();
    void N84Click();
    void ReportLyricsError(const QString& text);
    // The lyrics of a track that starts; unreadable lyrics are reported.
    void LoadLyrics(const std::string& songPath);

    // Asked by the other windows through app/window_hosts.h.
    Screen& ScreenService();
    Dialogs& UiDialogs();
    bool IsPlaying() const;
    void PlaylistHidden();
    void ShowTagEditor();

    // Controls.
    TVsSkin* mainskin = nullptr;
    TVsHotSpot* btn1 = nullptr;
    TVsHotSpot* btn2 = nullptr;
    TVsHotSpot* btn3 = nullptr;
    TVsHotSpot* btn4 = nullptr;
    TVsHotSpot* btn5 = nullptr;
    TVsHotSpot* op1 = nullptr;
    TVsHotSpot* shuffle = nullptr;
    TVsHotSpot* VsHotSpot4 = nullptr;
    TVsHotSpot* VsHotSpot7 = nullptr;
    TVsHotSpot* VsHotSpot1 = nullptr;
    TVsHotSpot* VsHotSpot5 = nullptr;
    TVsHotSpot* VsHotSpot2 = nullptr;
    TVsHotSpot* VsHotSpot3 = nullptr;
    TVsSlider* trackbar2 = nullptr;
    TVsSlider* trackbar1 = nullptr;
    QCheckBox* chk1 = nullptr;
    TSkyAudioMeter* SkyAudioMeter1 = nullptr;
    QMenu* AudioPop = nullptr;
    TVsLabel* gundong = nullptr;
    TVsLabel* Label1 = nullptr;
    TVsLabel* Label2 = nullptr;
    TVsLabel* Label4 = nullptr;
    TVsLabel* appname = nullptr;
    QStatusBar* stat1 = nullptr;
    QLabel* stat1Panels[3] = {nullptr, nullptr, nullptr};

    // Menu mainpop.
    QMenu* mainpop = nullptr;
    QAction *N81, *N9, *N35, *N54, *N70, *N16, *N17, *N18, *N19, *N20, *N21, *N23, *N24, *N25, *N26,
        *N27, *N28, *N29, *N30, *N31, *N32, *N53, *listname, *N1, *N2, *N3, *N6, *N7, *N8, *N80,
        *N14, *N46, *N47, *N55, *Ping1, *N48, *N49, *N56, *N51, *N52, *N85, *N79, *N44, *N83, *N82,
        *N84, *N13, *ballhint1, *N36, *SinaBlog1, *Qzone1, *N11, *N50, *N45, *N4, *N5;

    // Timers.
    QTimer Timer1, Timer2, Timer3, gd, jzlst, qq1, qq2;
    int ScrollCounter = 0;
    bool UserSeek = false;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void BuildTimers();
    void SetPlayMode(QAction* item);
    void ShowPlaylistByMark();
    // Greys out the utility items whose tool is not installed.
    void UtilityMenuShowing();
    // Displays and adders (main_play_display.cpp).
    void ConnectDisplays();
    bool m_programSeek = false;  // a timer is moving the seek bar
    bool m_muted = false;        // N32's state

    Services& m_services;
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1: this window's bitmaps
    AppWindows& m_windows;
    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<TransportList> m_listPort;
    std::unique_ptr<TransportFace> m_facePort;
    std::unique_ptr<TrayPresence> m_tray;
    std::unique_ptr<LyricsCommands> m_lyrics;
    std::unique_ptr<MainMeter> m_meter;  // SkyAudioMeter1 and AudioPop
    std::unique_ptr<EdgeHide> m_edgeHide;
    std::unique_ptr<QObject> m_shortcutFilter;
    std::unique_ptr<UtilityMenu> m_utility;
    bool m_exiting = false;
};

}  // namespace sonari
