#pragma once
// The one place where the other windows' host interfaces meet the main
// window: each call forwards to TMainPlay or to the window that holds the
// state, so the windows depend only on the small interfaces in their own
// folders.

#include "app/mini_play_host.h"
#include "lyrics/lyrics_host.h"
#include "lyrics/ser_lrc_host.h"
#include "meter/meter_host.h"
#include "playlist/playlist_host.h"
#include "tags/tag_editor_host.h"

namespace sonari {

struct AppWindows;

class WindowHosts : public PlaylistHost,
                    public LyricsHost,
                    public SerLrcHost,
                    public TagEditorHost,
                    public MeterHost,
                    public MiniPlayHost {
  public:
    explicit WindowHosts(AppWindows& windows) : m_windows(windows) {}

    // PlaylistHost.
    void btn1Click() override;
    void btn3Click() override;
    void N81Click() override;
    void N9Click() override;
    void PlaylistHidden() override;
    void ShowTagEditor() override;
    QMenu* MainMenu() override;

    // LyricsHost and SerLrcHost.
    QString PositionText() const override;
    QString TrackTitleText() const override;
    std::string CurrentFile() const override;
    QRect MainWindowGeometry() const override;
    ScreenRect ScreenGeometry() const override;
    Dialogs& UiDialogs() override;
    TLrcShow& LrcShow() override;
    Tminilrc& minilrc() override;
    TSerLrc& SerLrc() override;
    void N79Click() override;
    void N83Click() override;
    void N82Click() override;
    void N84Click() override;
    void SetLyricsBoxTicked() override;
    void UncheckDesktopLyrics() override;
    void ReportError(const QString& text) override;

    // SerLrcHost.
    void ShowBalloon(const QString& text) override;
    bool LyricsBoxTicked() const override;
    void ReloadLyrics(const std::string& songPath) override;
    void TickLyricsBox() override;

    // TagEditorHost.
    std::optional<Entry> SelectedEntry() const override;

    // MiniPlayHost (and btn1Click, MainMenu above).
    void btn2Click() override;
    void btn4Click() override;
    void btn5Click() override;
    void VsHotSpot1Click() override;
    void BackFromMiniMode() override;
    void ExitFromMiniMode() override;

    // PlaylistHost, LyricsHost, SerLrcHost, MeterHost and MiniPlayHost.
    bool IsPlaying() const override;

  private:
    AppWindows& m_windows;
};

}  // namespace sonari
