/*
 * Builds a frameless, always-on-top window whose layout holds am2 edge to edge, with a context
 * menu that picks am2's style, changes its fore colour or closes the window. Open fits the window
 * to the screen and starts am2's capture, but only while the host is playing. ShowStyle keeps
 * am2's style and the two checkable actions in step.
 */
#include "meter/vision.h"

#include <QMenu>
#include <QVBoxLayout>

#include "meter/meter_host.h"
#include "meter/sky_audio_meter.h"
#include "platform/dialogs.h"
#include "platform/screen.h"

namespace sonari {

TVision::TVision(MeterHost& host, Dialogs& dialogs, const Screen& screen, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_host(host),
      m_dialogs(dialogs),
      m_screen(screen) {
    setWindowTitle("Vision");
    resize(657, 447);

    am2 = new TSkyAudioMeter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(am2);
    // DataScale 32768 and FreqWidth 15 lie inside MeterSettings' ranges, so both take effect.
    am2->SetColor(qRgb(0, 0, 0));
    am2->SetBorderColor(qRgb(0, 128, 0));
    am2->SetForeColor(qRgb(157, 238, 164));
    am2->SetDataScale(32768);
    am2->SetWaveMode(TSkyWaveMode::svmNubby);
    am2->SetRedial(true);
    am2->SetAMStyle(TSkyAMStyle::smsOscillograph);
    am2->SetFreqWidth(15);
    am2->setToolTip("单机切换效果");

    PopupMenu1 = new QMenu(this);
    ppfx = PopupMenu1->addAction("频谱分析");
    sbq = PopupMenu1->addAction("示波汇点");
    N2 = PopupMenu1->addAction("配色");
    N3 = PopupMenu1->addSeparator();
    N1 = PopupMenu1->addAction("退出全屏");
    ppfx->setCheckable(true);
    sbq->setCheckable(true);
    connect(ppfx, &QAction::triggered, this, &TVision::ppfxClick);
    connect(sbq, &QAction::triggered, this, &TVision::sbqClick);
    connect(N2, &QAction::triggered, this, &TVision::N2Click);
    connect(N1, &QAction::triggered, this, &TVision::N1Click);
    am2->SetPopupMenu(PopupMenu1);
    // A left click on am2 swaps between spectrum and oscillograph.
    connect(am2, &TSkyAudioMeter::Click, this, &TVision::am2Click);
}

void TVision::Open(TSkyAMStyle style) {
    // Without playback the window stays as it is.
    if (!m_host.IsPlaying())
        return;
    ShowStyle(style);
    const ScreenRect s = m_screen.Geometry();
    setGeometry(s.left, s.top, s.width, s.height);
    // On a meter that is already active this does nothing, so reopening keeps the running capture.
    am2->SetActive(true);
    show();
    raise();
    activateWindow();
}

void TVision::ShowStyle(TSkyAMStyle style) {
    am2->SetAMStyle(style);
    ppfx->setChecked(style == TSkyAMStyle::smsSpectrum);
    sbq->setChecked(style == TSkyAMStyle::smsOscillograph);
}

void TVision::am2Click() {
    ShowStyle(am2->AMStyle() == TSkyAMStyle::smsSpectrum ? TSkyAMStyle::smsOscillograph
                                                         : TSkyAMStyle::smsSpectrum);
}

void TVision::ppfxClick() {
    ShowStyle(TSkyAMStyle::smsSpectrum);
}

void TVision::sbqClick() {
    ShowStyle(TSkyAMStyle::smsOscillograph);
}

void TVision::N2Click() {
    const QColor current = QColor::fromRgb(am2->Settings().ForeColor);
    // ForeColor changes only when ChooseColor returns a colour.
    if (const auto chosen = m_dialogs.ChooseColor(this, current))
        am2->SetForeColor(chosen->rgb());
}

// close() hides the window. am2 stops drawing through its hideEvent, but its capture stays active.
void TVision::N1Click() {
    close();
}

}  // namespace sonari
