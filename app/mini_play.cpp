/*
 * Builds the mini player's skin, six hot spots and spectrum meter, and sends every command to
 * MiniPlayHost. The wave timer, started at the first show, polls the host every 50 ms to switch
 * the meter on or off. The play button's picture decides each click between play and pause, and a
 * left double click on the skin, caught by the event filter, leaves mini mode like the back
 * button.
 */
#include "app/mini_play.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

#include "app/mini_mode.h"
#include "app/mini_play_host.h"
#include "meter/sky_audio_meter.h"
#include "resources/window_stores.h"
#include "skin/skinned_window.h"
#include "skin/vs_composer.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_skin.h"

namespace sonari {

Tminiplay::Tminiplay(MiniPlayHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_host(host) {
    SkinnedWindowParts skin = BuildSkinnedWindow(this, StoreBytes(WindowStore::miniplay),
                                                 "miniplay.bmp", clNone, SkinPictures::WhenShown);
    m_composer = std::move(skin.composer);
    VsSkin1 = skin.skin;
    setWindowTitle("Sonari");
    VsSkin1->setToolTip("~Sonari，静听精彩~");
    // Right clicks pop up the host's main menu at the click point, mapped from skin to screen
    // coordinates.
    VsSkin1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VsSkin1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_host.MainMenu()->popup(VsSkin1->mapToGlobal(at)); });
    VsSkin1->installEventFilter(this);

    // Each hot spot is a child of the skin, so Qt draws it over the skin and deletes it with it.
    auto hotSpot = [this](int x, int y, int w, int h, const char* graphic,
                          const TVsClipRect& clip) {
        auto* spot = new TVsHotSpot(VsSkin1);
        spot->setGeometry(x, y, w, h);
        // Naming the picture resets the clip to all of it; the layout's
        // clip follows.
        spot->SetGraphicName(graphic);
        spot->SetClipRect(clip);
        return spot;
    };
    vsleft = hotSpot(12, 5, 35, 35, "Prev.bmp", TVsClipRect(1, 0, 71, 35));
    // Play.bmp is not play.bmp to PlayButtonClick's exact compare, so until EnterMiniMode names a
    // picture a click here counts as pause.
    vsplay = hotSpot(60, 5, 35, 36, "Play.bmp", TVsClipRect(1, 0, 70, 36));
    vsright = hotSpot(108, 5, 36, 35, "next.bmp", TVsClipRect(0, 0, 73, 35));
    vsmin = hotSpot(264, 8, 12, 12, "window.bmp", TVsClipRect(17, 1, 31, 12));
    vsback = hotSpot(276, 7, 14, 14, "window.bmp", TVsClipRect(50, 1, 32, 12));
    vsclose = hotSpot(291, 7, 15, 13, "window.bmp", TVsClipRect(83, 0, 33, 13));
    vsmin->setToolTip("最小化");
    vsback->setToolTip("主窗体");
    vsclose->setToolTip("退出");

    am1 = new TSkyAudioMeter(VsSkin1);
    am1->setGeometry(161, 5, 92, 34);
    am1->SetAMStyle(TSkyAMStyle::smsSpectrum);
    am1->SetWaveMode(TSkyWaveMode::svmNubby);
    am1->SetForeColor(qRgb(155, 224, 39));
    am1->SetDataStep(1);
    am1->SetDataScale(500);
    am1->SetFreqWidth(2);
    connect(am1, &TSkyAudioMeter::Click, this, &Tminiplay::am1Click);

    vsleft->SetOnClick([this] { m_host.btn4Click(); });
    vsplay->SetOnClick([this] { vsplayClick(); });
    vsright->SetOnClick([this] { m_host.btn5Click(); });
    vsmin->SetOnClick([this] { vsminClick(); });
    vsback->SetOnClick([this] { vsbackClick(); });
    vsclose->SetOnClick([this] { vscloseClick(); });

    wave.setInterval(50);
    connect(&wave, &QTimer::timeout, this, [this] { waveTimer(); });
    FormCreate();
}

Tminiplay::~Tminiplay() = default;

void Tminiplay::PlaceFirstTime(QPoint at) {
    if (m_placed)
        return;
    m_placed = true;
    move(at);
}

void Tminiplay::FormCreate() {
    // Its snap to the screen's edges is set with the other windows' magnets
    // (app/window_magnets.cpp).
}

void Tminiplay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

// Restarting an active QTimer would push its next tick a full interval back, hence the check.
void Tminiplay::FormShow() {
    // Switched on at the first show and never off.
    if (!wave.isActive())
        wave.start();
}

void Tminiplay::waveTimer() {
    // Set on every tick, so the meter follows play state changed anywhere, not only from this
    // window.
    if (m_host.IsPlaying()) {
        am1->SetActive(true);
        am1->SetFreqWidth(0);  // out of range: the meter keeps its width
    } else {
        am1->SetActive(false);
    }
}

// Spectrum becomes oscillograph; any other style becomes spectrum.
void Tminiplay::am1Click() {
    am1->SetAMStyle(am1->AMStyle() == TSkyAMStyle::smsSpectrum ? TSkyAMStyle::smsOscillograph
                                                               : TSkyAMStyle::smsSpectrum);
}

// The command runs before the picture changes: showing play.bmp, a click runs btn1Click, then
// shows pause.bmp for the next click.
void Tminiplay::vsplayClick() {
    const PlayButtonStep step = PlayButtonClick(vsplay->GraphicName());
    if (step.play)
        m_host.btn1Click();
    else
        m_host.btn2Click();
    vsplay->SetGraphicName(step.graphic);
}

void Tminiplay::vsbackClick() {
    m_host.BackFromMiniMode();
}

void Tminiplay::VsSkin1DblClick() {
    vsbackClick();
}

void Tminiplay::vsminClick() {
    m_host.VsHotSpot1Click();
}

void Tminiplay::vscloseClick() {
    m_host.ExitFromMiniMode();
}

// Only a left double click on the skin is consumed; everything else goes on to QWidget's filter.
bool Tminiplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == VsSkin1 && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        VsSkin1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace sonari
