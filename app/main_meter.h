#pragma once
// The main window's meter SkyAudioMeter1 and its menu AudioPop: the meter's
// initial settings, the click that switches the view, the double click (and
// "全屏显示") that opens the full-screen meter, and both meters switched
// with playback.

#include <memory>

#include "meter/sky_meter.h"

class QMenu;
class QWidget;

namespace sonari {

class TAudioPop;
class TSkyAudioMeter;
class TVision;

class MainMeter {
  public:
    // `parent` is the main window's skin; the meter sits at 12, 30.
    MainMeter(QWidget* parent, SkyMeter::WaveInFactory waveIn, SkyMeter::VolumeSource volume);
    ~MainMeter();

    TSkyAudioMeter* Meter() const { return m_meter; }
    TAudioPop& Pop() const { return *m_pop; }
    QMenu* Menu() const;

    // The full-screen window exists: its meter gets the same sources.
    void VisionCreated(TVision& vision);

    void SkyAudioMeter1Click();
    void SkyAudioMeter1DblClick();  // also "全屏显示"
    void SwitchMeters(bool on);
    void RepaintMeters();

  private:
    void Configure(SkyMeter& meter) const;

    SkyMeter::WaveInFactory m_waveIn;
    SkyMeter::VolumeSource m_volume;
    TSkyAudioMeter* m_meter = nullptr;
    std::unique_ptr<TAudioPop> m_pop;
    TVision* m_vision = nullptr;
};

}  // namespace sonari
