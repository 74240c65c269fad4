/*
 * Builds the main window's small spectrum meter on the skin and gives it a popup menu, a wave-in
 * factory and a volume source. Configure hands the same two sources to any SkyMeter: to this meter
 * at once, and to the full-screen window's meter once VisionCreated has stored that window. Until
 * VisionCreated runs, a double click does nothing, and SwitchMeters and RepaintMeters reach only
 * this meter.
 */
#include "app/main_meter.h"

#include "meter/audio_pop.h"
#include "meter/sky_audio_meter.h"
#include "meter/vision.h"

namespace sonari {

MainMeter::MainMeter(QWidget* parent, SkyMeter::WaveInFactory waveIn, SkyMeter::VolumeSource volume)
    : m_waveIn(std::move(waveIn)), m_volume(std::move(volume)) {
    m_meter = new TSkyAudioMeter(parent);
    m_meter->setGeometry(12, 30, 107, 44);
    m_meter->setToolTip("单机切换效果\n双击全屏显示\n右击自定义");
    // The same grey behind and around: no outline shows on the face.
    m_meter->SetColor(qRgb(238, 238, 238));
    m_meter->SetBorderColor(qRgb(238, 238, 238));
    m_meter->SetForeColor(qRgb(128, 128, 128));
    m_meter->SetDataScale(32768);
    m_meter->SetWaveMode(TSkyWaveMode::svmDot);
    m_meter->SetRedial(true);
    m_meter->SetAMStyle(TSkyAMStyle::smsSpectrum);
    m_meter->SetFreqWidth(2);
    Configure(m_meter->Meter());

    // The menu gets the double-click handler, so its full-screen item and a double click open the
    // full-screen meter in the same way.
    m_pop = std::make_unique<TAudioPop>(
        *m_meter, [this] { SkyAudioMeter1DblClick(); }, parent);
    m_meter->SetPopupMenu(m_pop->AudioPop);
    QObject::connect(m_meter, &TSkyAudioMeter::Click, [this] { SkyAudioMeter1Click(); });
    QObject::connect(m_meter, &TSkyAudioMeter::DblClick, [this] { SkyAudioMeter1DblClick(); });
}

// Defaulted here, where TAudioPop is a complete type, so m_pop's unique_ptr can destroy it.
MainMeter::~MainMeter() = default;

QMenu* MainMeter::Menu() const {
    return m_pop->AudioPop;
}

void MainMeter::Configure(SkyMeter& meter) const {
    meter.SetWaveInFactory(m_waveIn);
    meter.SetVolumeSource(m_volume);
}

void MainMeter::VisionCreated(TVision& vision) {
    m_vision = &vision;
    Configure(vision.am2->Meter());
}

void MainMeter::SkyAudioMeter1Click() {
    m_pop->ToggleStyle();
}

void MainMeter::SkyAudioMeter1DblClick() {
    if (m_vision)
        m_vision->Open(m_meter->AMStyle());
}

void MainMeter::SwitchMeters(bool on) {
    m_meter->SetActive(on);
    if (m_vision)
        m_vision->am2->SetActive(on);
}

void MainMeter::RepaintMeters() {
    m_meter->Repaint();
    if (m_vision)
        m_vision->am2->Repaint();
}

}  // namespace sonari
