// The main window's position, volume and status displays, and the commands
// that add media (files dialog, folder, list file, drops). The rules live in
// app/status_display.h, app/scroll_title.h, app/seek_control.h,
// app/volume_control.h and playlist/adders.h; this file wires them to the
// controls.
#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <exception>

#include "app/app_windows.h"
#include "app/clock_line.h"
#include "app/main_play.h"
#include "app/media_player.h"
#include "app/mini_play.h"
#include "app/rz_tray.h"
#include "app/scroll_title.h"
#include "app/seek_control.h"
#include "app/services.h"
#include "app/status_display.h"
#include "app/time_text.h"
#include "app/transport.h"
#include "app/tray_presence.h"
#include "app/volume_control.h"
#include "playlist/adders.h"
#include "playlist/play_list.h"
#include "playlist/playlist_entry.h"
#include "skin/ui_text.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_label.h"
#include "skin/vs_skin.h"
#include "skin/vs_slider.h"

namespace sonari {

namespace {

int Seconds(std::int64_t ms) {
    return static_cast<int>(std::clamp<std::int64_t>(ms / 1000, 0, INT_MAX));
}

// Mouse movement over the seek bar, for its hover hint.
class SeekHover : public QObject {
  public:
    SeekHover(TMainPlay& main, QWidget* bar) : QObject(bar), m_main(main) {
        bar->setMouseTracking(true);
        bar->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            m_main.trackbar1MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        }
        return false;
    }

  private:
    TMainPlay& m_main;
};

}  // namespace

void TMainPlay::ConnectDisplays() {
    trackbar1->SetOnChange([this] { TrackBar1Change(); });
    trackbar2->SetOnChange([this] { TrackBar2Change(); });
    new SeekHover(*this, trackbar1);
    N32->setCheckable(true);
    m_windows.PlayList->onDropFiles = [this](const std::vector<std::string>& paths) {
        FilesDropped(paths, true);
    };
}

// ---- timers ----------------------------------------------------------------

void TMainPlay::Timer1Timer() {
    const DeviceMode mode = MediaPlayer1().Mode();
    if (mode == DeviceMode::Playing) {
        {
            const QScopedValueRollback<bool> program(m_programSeek, true);
            trackbar1->SetMaxValue(Seconds(MediaPlayer1().Length()));
            trackbar1->SetPosition(Seconds(MediaPlayer1().Position()));
        }
        const QString tip = Text(TrayTipFor(TrackTitleText().toStdString()));
        m_tray->SetTip(tip);  // only below 64 bytes
        // The skin covers the mini player, so its hint is the one that shows.
        if (m_windows.miniplay)
            m_windows.miniplay->VsSkin1->setToolTip(tip);
    }
    if (const std::optional<PlayMenuState> menu = PlayMenuStateFor(mode)) {
        N17->setText(Text(menu->n17Caption));
        N18->setEnabled(menu->n18Enabled);
    }
}

void TMainPlay::Timer2Timer() {
    if (MediaPlayer1().Mode() != DeviceMode::Playing)
        return;
    const QScopedValueRollback<bool> program(m_programSeek, true);
    // The bar keeps its maximum for a track under a second; the texts show
    // what the bar has.
    trackbar1->SetMaxValue(Seconds(MediaPlayer1().Length()));
    SetLengthText(Text(LengthTextOf(trackbar1->MaxValue())));
    trackbar1->SetPosition(Seconds(MediaPlayer1().Position()));
    const QString position = Text(MinutesSeconds(trackbar1->Position()));
    SetPositionText(position);
    Label2->SetCaption(position);
}

void TMainPlay::Timer3Timer() {
    if (m_windows.PlayList)
        m_windows.PlayList->Label3->SetCaption(Text(ClockLineNow()));
}

void TMainPlay::gdTimer() {
    const ScrollTexts texts{LengthText().toStdString(), m_transport->TagTitle(),
                            m_transport->TagArtist(), m_transport->TagAlbum()};
    gundong->SetCaption(
        Text(ScrollTitleTick(gundong->Caption().toStdString(), ScrollCounter, texts)));
}

// ---- seek bar ----------------------------------------------------------------

void TMainPlay::TrackBar1Change() {
    const std::optional<std::int64_t> target =
        TrackBar1Seek(UserSeek, m_programSeek, trackbar1->Position(), MediaPlayer1().Position(),
                      MediaPlayer1().Mode());
    if (!target)
        return;
    // Timer1 must not put the bar back between the seek and the play.
    Timer1.stop();
    try {
        MediaPlayer1().Seek(*target);
        MediaPlayer1().Play();
    } catch (const std::exception& e) {
        m_services.dialogs->ShowMessage(this, Text(e.what()), "Sonari", MessageIcon::Error);
    }
    Timer1.start();
}

void TMainPlay::trackbar1MouseMove(int x) {
    // The second a click at the pointer would go to: the thumb centred there.
    const SliderGeometry geometry = trackbar1->Geometry();
    const int seconds = geometry.PositionForThumbAt(x - geometry.thumb.width() / 2);
    const QString hint = Text(SeekHoverHint(seconds));
    trackbar1->setToolTip(hint);
    QToolTip::showText(trackbar1->mapToGlobal(QPoint(x, trackbar1->height())), hint, trackbar1);
}

// ---- volume ------------------------------------------------------------------

void TMainPlay::TrackBar2Change() {
    m_services.media->SetVolume(PackedVolume(trackbar2->Position()));
}

// The arrow keys run these too; while muted they are disabled and do nothing.
// An unchanged position calls nothing (the slider reports only changes).
void TMainPlay::N30Click() {
    if (!N30->isEnabled())
        return;
    trackbar2->SetPosition(VolumeAfterStep(trackbar2->Position(), kVolumeStep));
}

void TMainPlay::N31Click() {
    if (!N31->isEnabled())
        return;
    trackbar2->SetPosition(VolumeAfterStep(trackbar2->Position(), -kVolumeStep));
}

void TMainPlay::N32Click() {
    const MuteEffect effect = ToggleMute(m_muted);
    m_muted = effect.muted;
    N32->setChecked(effect.muted);
    N32->setText(Text(effect.caption));
    N30->setEnabled(effect.volumeControlsEnabled);
    N31->setEnabled(effect.volumeControlsEnabled);
    trackbar2->setEnabled(effect.volumeControlsEnabled);
    m_services.media->SetVolume(effect.deviceVolume);
}

// ---- adding media ------------------------------------------------------------

void TMainPlay::N81Click() {
    TPlayList* list = m_windows.PlayList;
    AddFilesHooks hooks;
    hooks.owner = this;
    hooks.select = [list](int i) { list->SetCurrentIndex(i); };
    hooks.focusList = [list] { list->FocusList(); };
    hooks.enablePlay = [this] { btn1->setEnabled(true); };
    AddMediaFiles(list->Model(), *m_services.dialogs, hooks);
}

void TMainPlay::N9Click() {
    TPlayList* list = m_windows.PlayList;
    const SelectionHooks selection{[list] { return list->CurrentIndex(); },
                                   [list](int i) { list->SetCurrentIndex(i); }};
    // The windows stay responsive during a long scan.
    AddMediaFolder(
        list->Model(), *m_services.dialogs, this, [] { QCoreApplication::processEvents(); },
        selection);
}

void TMainPlay::N35Click() {
    TPlayList* list = m_windows.PlayList;
    const SelectionHooks selection{[list] { return list->CurrentIndex(); },
                                   [list](int i) { list->SetCurrentIndex(i); }};
    const LoadListResult result = LoadListFile(list->Model(), *m_services.dialogs, this, selection);
    if (!result.error.empty()) {
        // Nothing was added; play is not enabled by a failed load.
        m_services.dialogs->ShowMessage(this, Text(result.error), "Sonari", MessageIcon::Error);
        return;
    }
    btn1->setEnabled(true);
}

void TMainPlay::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainPlay::dropEvent(QDropEvent* event) {
    const std::vector<std::string> paths = DroppedLocalFiles(*event->mimeData());
    event->acceptProposedAction();
    if (!paths.empty())
        FilesDropped(paths, false);
}

void TMainPlay::FilesDropped(const std::vector<std::string>& paths, bool onPlaylist) {
    TPlayList* list = m_windows.PlayList;
    DropHooks hooks;
    hooks.playNow = [this](const std::string& path) { return m_transport->PlayDropped(path); };
    hooks.report = [this, list, onPlaylist](const QString& text) {
        if (onPlaylist) {
            m_services.dialogs->ShowMessage(list, text, "错误", MessageIcon::Error,
                                            MessageButtons::Ok, true);
        } else {
            ShowBalloon(QString(), text);
        }
    };
    try {
        DropFiles(list->Model(), paths, hooks);
    } catch (const std::exception& e) {
        // Anything but a device error ends the drop, reported like any
        // unexpected error.
        m_services.dialogs->ShowMessage(this, Text(e.what()), "Sonari", MessageIcon::Error);
    }
}

}  // namespace sonari
