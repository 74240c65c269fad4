#include "app/transport.h"

#include "app/time_text.h"
#include "platform/codepage.h"
#include "playlist/playlist_entry.h"
#include "tags/id3v1.h"

namespace sonari {

namespace {

const char* const kPlaying = "状态:播放 ";
const char* const kPaused = "状态:暂停 ";
const char* const kStopped = "状态:停止 ";
const char* const kDropPlaying = "状态:播放";
const char* const kNoFile = "暂无文件播放..";
const char* const kStoppedTitle = "停止播放";
const char* const kBalloonText = "Sonari，静听精彩！";
const char* const kUnplayable = "not support,removing from playlist";
const char* const kNoSoundTitle = "没有声音输出";
const char* const kNoSoundText = "找不到可用的声音设备，现在静音播放；下次播放时会再试。";

// Clears a flag when the scope ends, also by an exception.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& m_flag;
};

}  // namespace

Transport::Transport(MediaDevice& device) : m_player(device) {
    m_player.OnNotify = [this](NotifyResult) { OnNotify(); };
}

void Transport::SetPorts(TransportList& list, TransportFace& face) {
    m_list = &list;
    m_face = &face;
}

void Transport::ReadTag() {
    TID3v1 tag;
    tag.ReadTagFrom(m_currentFile);  // no tag: the fields stay empty
    m_tagTitle = DecodeCp936OrUtf8(tag.Title());
    m_tagArtist = DecodeCp936OrUtf8(tag.Artist());
    m_tagAlbum = DecodeCp936OrUtf8(tag.Album());
}

void Transport::Play() {
    // Pending events run inside (LetEventsRun), and a double click there
    // asks to play again: that waits until this play is done, so the loop
    // below never works on a row the user has just chosen.
    if (m_playing) {
        m_playAgain = true;
        return;
    }
    const FlagScope busy(m_playing);
    do {
        m_playAgain = false;
        // A run of unplayable entries is removed one after another until a
        // playable one starts; a loop rather than recursion, so a long run
        // cannot exhaust the stack.
        for (;;) {
            const int index = m_list->CurrentIndex();
            if (index == -1)
                break;
            const std::string path = m_list->FullPathAt(index);
            if (PlaySelectedOnce() != Attempt::Refused)
                break;
            m_face->ShowBalloon(std::string(), kUnplayable);
            // Remove the refused entry wherever it is now, not the selected
            // row: events ran since, and the user may have chosen another.
            const int at = index < m_list->Count() && m_list->FullPathAt(index) == path
                               ? index
                               : m_list->Find(path);
            if (at == -1)
                break;
            m_list->RemoveAt(at);
            // The entry that moved up into its place is next, unless the
            // user selected another one meanwhile.
            if (m_list->CurrentIndex() == -1)
                m_list->SetCurrentIndex(at);
        }
    } while (m_playAgain);
}

Transport::Attempt Transport::PlaySelectedOnce() {
    const int index = m_list->CurrentIndex();
    if (index == -1)
        return Attempt::NothingSelected;
    m_currentFile = m_list->FullPathAt(index);
    ReadTag();

    if (m_player.Mode() == DeviceMode::Paused) {
        // The paused track resumes, also when another row was selected.
        m_player.Resume();
        m_face->SetStatusText(kPlaying);
        m_face->SwitchMeters(true);
        m_face->EnableButtons(false, true, std::nullopt);
        TellIfSilent();
        m_face->LetEventsRun();
        return Attempt::Played;
    }
    // Only the device's refusal marks the entry unplayable; a failure of
    // the displays after it is an error of ours and is raised.
    try {
        m_player.SetFileName(m_currentFile);
        m_player.Open();
        m_player.Play();
    } catch (const MediaPlayerError&) {
        m_face->LetEventsRun();
        return Attempt::Refused;
    }
    m_face->SetStatusText(kPlaying);
    m_face->SwitchMeters(true);
    m_player.SetNotify(true);
    m_face->EnableButtons(false, true, true);
    m_face->StartDisplayTimers();
    const PlaylistEntry entry = SplitFullPath(m_currentFile);
    m_face->SetTrackName(entry.Name);
    m_face->EnableSeekBar(true);
    m_face->SetTrackTitleText(entry.DisplayTitle());
    if (m_face->BalloonsOn())
        m_face->ShowBalloon(entry.DisplayTitle(), kBalloonText);
    if (m_face->LyricsOn())
        m_face->LoadLyrics(m_currentFile);
    if (m_list->IsShowing())
        m_list->MakeSelectedVisible();
    TellIfSilent();
    m_face->LetEventsRun();
    return Attempt::Played;
}

void Transport::TellIfSilent() {
    // Once, after the title balloon so that this one is seen; told again
    // only after the sound came back and was lost once more.
    if (m_player.HasSoundOutput()) {
        m_toldSilent = false;
        return;
    }
    if (m_toldSilent)
        return;
    m_toldSilent = true;
    m_face->ShowBalloon(kNoSoundTitle, kNoSoundText);
}

void Transport::Pause() {
    if (m_player.Mode() != DeviceMode::Playing)
        return;
    m_player.Pause();
    m_face->SetStatusText(kPaused);
    m_face->SetElapsedText(MinutesSeconds(m_face->SeekBarPosition()));
    m_face->SwitchMeters(false);
    m_face->EnableButtons(true, false, std::nullopt);
}

void Transport::Stop() {
    if (m_player.Mode() != DeviceMode::Playing)
        return;  // a paused track stays paused
    ApplyStoppedDisplays();
}

void Transport::ApplyStoppedDisplays() {
    m_face->SetStatusText(kStopped);
    m_face->SetElapsedText("00:00");
    m_face->SwitchMeters(false);
    m_face->RepaintMeters();
    m_player.Stop();
    m_face->SetSeekBarPosition(0);
    m_face->EnableButtons(true, false, false);
    m_face->EnableSeekBar(false);
    m_face->SetTrackTitleText(kStoppedTitle);
    m_face->SetTrackName(kNoFile);
}

void Transport::Previous() {
    StepAndPlay(&PreviousStep);
}

void Transport::Next() {
    StepAndPlay(&NextStep);
}

void Transport::StepAndPlay(StepRule rule) {
    const int current = m_list->CurrentIndex();
    if (current == -1)
        return;
    if (!m_list->IsShowing())
        m_face->BringPlaylistBack();
    const DeviceMode mode = m_player.Mode();
    const bool active = mode == DeviceMode::Playing || mode == DeviceMode::Open;
    const auto step = rule(current, m_list->Count(), active, m_face->CurrentPlayMode(), m_random);
    if (!step)
        return;
    m_list->FocusList();
    m_list->SetCurrentIndex(step->index);
    if (step->play)
        Play();
}

void Transport::Forward() {
    SeekBy(2000);
}

void Transport::Back() {
    SeekBy(-2000);
}

void Transport::SeekBy(std::int64_t deltaMs) {
    if (m_player.Mode() != DeviceMode::Playing)
        return;
    // From the seek bar's whole second, not the device's exact position. A
    // target outside the track is refused by the device; it plays on.
    m_player.Seek(static_cast<std::int64_t>(m_face->SeekBarPosition()) * 1000 + deltaMs);
    m_player.Play();
}

void Transport::OnNotify() {
    try {
        // Only a track that played to its end passes: notices of seeks, stops,
        // pauses and superseded commands leave the position elsewhere.
        if (m_player.Position() != m_player.Length())
            return;
    } catch (const MediaPlayerError&) {
        return;  // nothing open
    }
    const PlayMode mode = m_face->CurrentPlayMode();
    if (mode == PlayMode::Sequential || mode == PlayMode::RepeatList) {
        const int found = m_list->Find(m_currentFile);
        if (found != -1)
            m_list->SetCurrentIndex(found);
    }
    const EndOfTrack next = ChooseAfterEnd(mode, m_list->CurrentIndex(), m_list->Count(), m_random);
    switch (next.action) {
        case EndOfTrack::Action::StopAtEnd:
            m_player.SetNotify(false);
            m_face->RepaintMeters();
            ApplyStoppedDisplays();
            break;
        case EndOfTrack::Action::Replay:
            m_player.Seek(0);
            m_player.Play();
            m_player.SetNotify(next.notifyReplay);
            break;
        case EndOfTrack::Action::PlayIndex:
            if (mode != PlayMode::Random && m_face->IsIconicOrZoomed())
                m_list->FocusList();
            m_list->SetCurrentIndex(next.index);
            m_face->SetSeekBarPosition(0);
            m_face->RepaintMeters();
            Play();
            break;
    }
}

bool Transport::PlayDropped(const std::string& path) {
    m_currentFile = path;
    try {
        m_player.SetFileName(path);
        m_player.Open();
    } catch (const MediaPlayerError&) {
        return false;
    }
    m_face->SwitchMeters(true);
    const std::string name = SplitFullPath(path).Name;
    m_face->SetTrackName(name);
    m_face->EnableSeekBar(true);
    m_face->StartDisplayTimers();
    m_face->SetStatusText(kDropPlaying);
    // The title shows the whole file name: a drop reads no tag.
    m_face->SetTrackTitleText(name);
    try {
        m_player.Play();
    } catch (const MediaPlayerError&) {
        return false;
    }
    if (m_face->LyricsOn())
        m_face->LoadLyrics(m_currentFile);
    m_face->EnableButtons(std::nullopt, true, true);
    TellIfSilent();
    return true;
}

}  // namespace sonari
