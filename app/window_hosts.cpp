/*
 * Implements the six host interfaces by forwarding each call either to the main window TMainPlay
 * or, for window references and the playlist selection, to the window held in AppWindows. Only the
 * AppWindows reference is stored here, so every call reads the live windows, and each of those
 * windows must already exist. A few calls combine steps, such as clearing the lyric rows before
 * lyrics are reloaded or the box is ticked.
 */
#include "app/window_hosts.h"

#include <QAction>
#include <QCheckBox>

#include "app/app_windows.h"
#include "app/main_play.h"
#include "lyrics/lrc_show.h"
#include "playlist/play_list.h"
#include "tags/b_tag.h"

namespace sonari {

void WindowHosts::btn1Click() {
    m_windows.MainPlay->btn1Click();
}
void WindowHosts::btn3Click() {
    m_windows.MainPlay->btn3Click();
}
void WindowHosts::N81Click() {
    m_windows.MainPlay->N81Click();
}
void WindowHosts::N9Click() {
    m_windows.MainPlay->N9Click();
}
void WindowHosts::PlaylistHidden() {
    m_windows.MainPlay->PlaylistHidden();
}
void WindowHosts::ShowTagEditor() {
    m_windows.MainPlay->ShowTagEditor();
}
// Hands out the main window's own mainpop menu; no menu is built here.
QMenu* WindowHosts::MainMenu() {
    return m_windows.MainPlay->mainpop;
}

QString WindowHosts::PositionText() const {
    return m_windows.MainPlay->PositionText();
}
QString WindowHosts::TrackTitleText() const {
    return m_windows.MainPlay->TrackTitleText();
}
std::string WindowHosts::CurrentFile() const {
    return m_windows.MainPlay->CurrentFile();
}
// The frame geometry, which includes the window frame, not only the client area.
QRect WindowHosts::MainWindowGeometry() const {
    return m_windows.MainPlay->frameGeometry();
}

// Read from the main window's screen service at each call.
ScreenRect WindowHosts::ScreenGeometry() const {
    return m_windows.MainPlay->ScreenService().Geometry();
}
Dialogs& WindowHosts::UiDialogs() {
    return m_windows.MainPlay->UiDialogs();
}
// Dereferences the stored pointer, so the lyrics window must have been created.
TLrcShow& WindowHosts::LrcShow() {
    return *m_windows.LrcShow;
}
Tminilrc& WindowHosts::minilrc() {
    return *m_windows.minilrc;
}
TSerLrc& WindowHosts::SerLrc() {
    return *m_windows.SerLrc;
}
void WindowHosts::N79Click() {
    m_windows.MainPlay->N79Click();
}
void WindowHosts::N83Click() {
    m_windows.MainPlay->N83Click();
}
void WindowHosts::N82Click() {
    m_windows.MainPlay->N82Click();
}
void WindowHosts::N84Click() {
    m_windows.MainPlay->N84Click();
}
// Shown with an empty title, so only the text appears.
void WindowHosts::ShowBalloon(const QString& text) {
    m_windows.MainPlay->ShowBalloon(QString(), text);
}
bool WindowHosts::LyricsBoxTicked() const {
    // Grey counts as not ticked.
    return m_windows.MainPlay->chk1->checkState() == Qt::Checked;
}
// The old rows are cleared first, so lines of the previous song do not stay while the new lyrics
// load.
void WindowHosts::ReloadLyrics(const std::string& songPath) {
    m_windows.LrcShow->ClearRows();
    m_windows.MainPlay->LoadLyrics(songPath);
}
// Unlike SetLyricsBoxTicked, this clears the lyric rows before setting the tick.
void WindowHosts::TickLyricsBox() {
    m_windows.LrcShow->ClearRows();
    m_windows.MainPlay->chk1->setCheckState(Qt::Checked);
}
void WindowHosts::SetLyricsBoxTicked() {
    m_windows.MainPlay->chk1->setCheckState(Qt::Checked);
}
// Only the check mark of N79 is cleared; N79Click is not run.
void WindowHosts::UncheckDesktopLyrics() {
    m_windows.MainPlay->N79->setChecked(false);
}
void WindowHosts::ReportError(const QString& text) {
    m_windows.MainPlay->ReportLyricsError(text);
}

std::optional<TagEditorHost::Entry> WindowHosts::SelectedEntry() const {
    const TPlayList* list = m_windows.PlayList;
    const int index = list->CurrentIndex();
    // A negative index means no row is selected, so there is no entry to edit.
    if (index < 0)
        return std::nullopt;
    const PlaylistEntry entry = list->EntryAt(index);
    return Entry{entry.FullPath(), entry.DisplayTitle()};
}

void WindowHosts::btn2Click() {
    m_windows.MainPlay->btn2Click();
}
void WindowHosts::btn4Click() {
    m_windows.MainPlay->btn4Click();
}
void WindowHosts::btn5Click() {
    m_windows.MainPlay->btn5Click();
}
void WindowHosts::VsHotSpot1Click() {
    m_windows.MainPlay->VsHotSpot1Click();
}
void WindowHosts::BackFromMiniMode() {
    m_windows.MainPlay->BackFromMiniMode();
}
void WindowHosts::ExitFromMiniMode() {
    // The meters are switched off before N5Click runs.
    m_windows.MainPlay->SwitchMeters(false);
    m_windows.MainPlay->N5Click();
}

bool WindowHosts::IsPlaying() const {
    return m_windows.MainPlay->IsPlaying();
}

}  // namespace sonari
