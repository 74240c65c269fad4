/*
 * Adapts the playlist window and the main window to the transport's two interfaces. Each
 * PlaylistPort call forwards to the TPlayList, and each MainFacePort call forwards to a widget or
 * method of TMainPlay. UTF-8 strings are converted for the widgets through Text. The ports hold
 * only references, so both windows must outlive them.
 */
#include "app/transport_ports.h"

#include <QCheckBox>
#include <QCoreApplication>

#include "app/main_play.h"
#include "platform/system_info.h"
#include "playlist/play_list.h"
#include "playlist/playlist_entry.h"
#include "skin/ui_text.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_label.h"
#include "skin/vs_slider.h"

namespace sonari {

// ---- the playlist -----------------------------------------------------------

int PlaylistPort::Count() const {
    return m_list.Count();
}
int PlaylistPort::CurrentIndex() const {
    return m_list.CurrentIndex();
}
void PlaylistPort::SetCurrentIndex(int index) {
    m_list.SetCurrentIndex(index);
}
std::string PlaylistPort::FullPathAt(int index) const {
    // No range check happens here; the row goes straight to EntryAt.
    return m_list.EntryAt(index).FullPath();
}
int PlaylistPort::Find(const std::string& path) const {
    return m_list.Find(path);
}
void PlaylistPort::RemoveAt(int index) {
    m_list.RemoveAt(index);
}
void PlaylistPort::FocusList() {
    m_list.FocusList();
}
void PlaylistPort::MakeSelectedVisible() {
    m_list.MakeSelectedVisible();
}
bool PlaylistPort::IsShowing() const {
    return m_list.IsShowing();
}

// ---- the main window ----------------------------------------------------------

PlayMode MainFacePort::CurrentPlayMode() const {
    return m_main.CurrentPlayMode();
}
void MainFacePort::SetStatusText(const std::string& text) {
    m_main.SetStatus(Text(text));
}
void MainFacePort::SetElapsedText(const std::string& text) {
    m_main.Label2->SetCaption(Text(text));
}
void MainFacePort::EnableButtons(std::optional<bool> play, std::optional<bool> pause,
                                 std::optional<bool> stop) {
    // An empty optional keeps that hot spot's enabled state. btn1, btn2 and btn3 are play, pause
    // and stop, in that order.
    if (play)
        m_main.btn1->setEnabled(*play);
    if (pause)
        m_main.btn2->setEnabled(*pause);
    if (stop)
        m_main.btn3->setEnabled(*stop);
}
void MainFacePort::SwitchMeters(bool on) {
    m_main.SwitchMeters(on);
}
void MainFacePort::RepaintMeters() {
    m_main.RepaintMeters();
}
void MainFacePort::StartDisplayTimers() {
    // Only inactive timers are started, because QTimer::start on a running timer restarts it and
    // would push back its next tick.
    for (QTimer* timer : {&m_main.Timer1, &m_main.Timer2, &m_main.gd}) {
        if (!timer->isActive())
            timer->start();
    }
}
void MainFacePort::SetTrackName(const std::string& name) {
    m_main.listname->setText(Text(name));
}
void MainFacePort::SetTrackTitleText(const std::string& text) {
    m_main.SetTrackTitleText(Text(text));
}
int MainFacePort::SeekBarPosition() const {
    // Whole seconds: the transport multiplies this by 1000 to seek.
    return m_main.trackbar1->Position();
}
void MainFacePort::SetSeekBarPosition(int seconds) {
    m_main.trackbar1->SetPosition(seconds);
}
void MainFacePort::EnableSeekBar(bool on) {
    m_main.trackbar1->setEnabled(on);
}
bool MainFacePort::BalloonsOn() const {
    return m_main.ballhint1->isChecked();
}
void MainFacePort::ShowBalloon(const std::string& title, const std::string& text) {
    m_main.ShowBalloon(Text(title), Text(text));
}
bool MainFacePort::LyricsOn() const {
    // Grey counts as unticked.
    return m_main.chk1->checkState() == Qt::Checked;
}
void MainFacePort::LoadLyrics(const std::string& path) {
    m_main.LoadLyrics(path);
}
void MainFacePort::BringPlaylistBack() {
    // Not showing while the mark says shown: the player sits in the tray and
    // the list comes back with it, so the mark stays.
    if (m_main.N70->isChecked())
        m_main.N70Click();
}
bool MainFacePort::IsIconicOrZoomed() const {
    // Either state is enough; a window shown normally gives false.
    return m_main.isMinimized() || m_main.isMaximized();
}
void MainFacePort::LetEventsRun() {
    // The working set is trimmed before processEvents. Commands such as Play may run re-entrantly
    // inside processEvents, which Transport handles with its m_playing and m_playAgain flags.
    TrimWorkingSet();
    QCoreApplication::processEvents();
}

}  // namespace sonari
