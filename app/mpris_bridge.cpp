/*
 * Lets the desktop's media controls read and drive the player through the main window
 * (m_windows.MainPlay) and the playlist window. Reads come from the main window's media player,
 * transport, seek bar, volume slider and current play mode. Commands click the same buttons, move
 * the same sliders or invoke the same play-mode item handlers a user would, so their side effects
 * follow as they do for a click. Loop and shuffle requests are turned into a play mode by the
 * mpris_modes functions and applied through ChooseMode. OpenFiles adds paths to the playlist,
 * selects the first one asked for and starts it.
 */
#include "app/mpris_bridge.h"

#include <cmath>
#include <filesystem>

#include "app/app_windows.h"
#include "app/main_play.h"
#include "app/mpris_modes.h"
#include "app/transport.h"
#include "app/volume_control.h"
#include "playlist/play_list.h"
#include "skin/vs_slider.h"

namespace sonari {

// Only Playing and Paused have their own status; every other device mode, NotReady and Open
// included, reads as Stopped.
MprisHost::Status MprisBridge::PlaybackStatus() const {
    switch (m_windows.MainPlay->MediaPlayer1().Mode()) {
        case DeviceMode::Playing:
            return Status::Playing;
        case DeviceMode::Paused:
            return Status::Paused;
        default:
            break;
    }
    return Status::Stopped;
}

// Nothing is returned while the transport is not ready or has no current file. The title falls
// back in order from the tag title to the window's track title text to the file name without its
// extension, so "/music/a.mp3" with neither text gives "a".
std::optional<MprisHost::Track> MprisBridge::CurrentTrack() const {
    TMainPlay& main = *m_windows.MainPlay;
    const Transport& transport = main.Player();
    if (transport.Mode() == DeviceMode::NotReady || transport.CurrentFile().empty())
        return std::nullopt;
    Track track;
    track.path = transport.CurrentFile();
    track.title = transport.TagTitle();
    if (track.title.empty())
        track.title = main.TrackTitleText().toStdString();
    if (track.title.empty())
        track.title = std::filesystem::path(track.path).stem().string();
    track.artist = transport.TagArtist();
    track.album = transport.TagAlbum();
    track.lengthMs = main.MediaPlayer1().Length();
    return track;
}

std::int64_t MprisBridge::PositionMs() const {
    return m_windows.MainPlay->MediaPlayer1().Position();
}

// Integer division truncates, so 61999 ms puts the bar on second 61.
void MprisBridge::SeekTo(std::int64_t ms) {
    // The seek bar stands in whole seconds; moving it is the user's seek.
    m_windows.MainPlay->trackbar1->SetPosition(static_cast<int>(ms / 1000));
}

double MprisBridge::Volume() const {
    // The slider's position as a fraction of kVolumeMax, so a slider at kVolumeMax reads 1.0 and
    // one at 0 reads 0.0.
    return static_cast<double>(m_windows.MainPlay->trackbar2->Position()) / kVolumeMax;
}

void MprisBridge::SetVolume(double volume) {
    TVsSlider& slider = *m_windows.MainPlay->trackbar2;
    // While muted the slider is disabled, for remote control as for the mouse.
    if (!slider.isEnabled())
        return;
    // lround takes the nearest whole step, so a requested 1.0 lands exactly on kVolumeMax.
    slider.SetPosition(static_cast<int>(std::lround(volume * kVolumeMax)));
}

MprisHost::Loop MprisBridge::LoopStatus() const {
    return LoopOf(m_windows.MainPlay->CurrentPlayMode());
}

bool MprisBridge::Shuffle() const {
    return ShuffleOf(m_windows.MainPlay->CurrentPlayMode());
}

namespace {

// Each mode goes through the play-mode item handler mapped to it here (N2, N3, N6, N7, N8), so the
// checked menu item, which holds the mode, changes as it does on a click.
void ChooseMode(TMainPlay& main, PlayMode mode) {
    switch (mode) {
        case PlayMode::Sequential:
            main.N2Click();
            return;
        case PlayMode::RepeatOne:
            main.N3Click();
            return;
        case PlayMode::ReplayOne:
            main.N6Click();
            return;
        case PlayMode::Random:
            main.N7Click();
            return;
        case PlayMode::RepeatList:
            main.N8Click();
            return;
    }
}

}  // namespace

void MprisBridge::SetLoopStatus(Loop loop) {
    TMainPlay& main = *m_windows.MainPlay;
    // WithLoop returns the current mode when it already reads back as asked; the matching item's
    // handler is then invoked again.
    ChooseMode(main, WithLoop(main.CurrentPlayMode(), loop));
}

void MprisBridge::SetShuffle(bool on) {
    TMainPlay& main = *m_windows.MainPlay;
    ChooseMode(main, WithShuffle(main.CurrentPlayMode(), on));
}

void MprisBridge::Play() {
    m_windows.MainPlay->btn1Click();
}
void MprisBridge::Pause() {
    m_windows.MainPlay->btn2Click();
}
void MprisBridge::Stop() {
    m_windows.MainPlay->btn3Click();
}
void MprisBridge::Next() {
    m_windows.MainPlay->btn5Click();
}
void MprisBridge::Previous() {
    m_windows.MainPlay->btn4Click();
}
void MprisBridge::Raise() {
    m_windows.MainPlay->N4Click();
}
void MprisBridge::Quit() {
    m_windows.MainPlay->N5Click();
}

void MprisBridge::OpenFiles(const std::vector<std::string>& paths) {
    if (paths.empty())
        return;
    TMainPlay& main = *m_windows.MainPlay;
    // Files that arrive before the saved list is read go after it.
    if (main.jzlst.isActive())
        main.jzlstTimer();
    TPlayList& list = *m_windows.PlayList;
    // Paths already in the list are left out here, so only new ones reach AddEntries.
    std::vector<std::string> fresh;
    for (const std::string& path : paths) {
        if (list.Find(path) == -1)
            fresh.push_back(path);
    }
    // The list's own rules apply: names, and a file listed twice is refused.
    list.AddEntries(fresh);
    // The first requested path is looked up after the add, so it is found whether it was new or
    // already listed. -1 means the list refused it, and nothing is started.
    const int first = list.Find(paths.front());
    if (first == -1)
        return;
    // A paused track would resume instead of the file asked for.
    if (main.MediaPlayer1().Mode() == DeviceMode::Paused)
        main.btn3Click();
    // Selecting the row and then pressing play starts that entry the way a user's play press
    // would.
    list.SetCurrentIndex(first);
    main.btn1Click();
}

}  // namespace sonari
