#pragma once
// TSkyAudioMeter: the audio meter control. A thin widget over SkyMeter: it
// paints the meter's image under the canvas lock, keeps the image the size
// of the control, and raises Click and DblClick. Every setting lives on the
// control, so any window can hold one.

#include <QWidget>
#include <atomic>

#include "meter/sky_meter.h"

class QMenu;

namespace sonari {

class TSkyAudioMeter : public QWidget {
    Q_OBJECT
  public:
    explicit TSkyAudioMeter(QWidget* parent = nullptr);
    ~TSkyAudioMeter() override;  // stops capture first

    // The logic behind the control: sources, properties, capture.
    SkyMeter& Meter() { return m_meter; }
    const SkyMeter& Meter() const { return m_meter; }

    bool Active() const { return m_meter.Active(); }
    void SetActive(bool active) { m_meter.SetActive(active); }
    void Start() { m_meter.Start(); }
    void Stop() { m_meter.Stop(); }
    const MeterSettings& Settings() const { return m_meter.Settings(); }
    TSkyAMStyle AMStyle() const { return m_meter.Settings().AMStyle; }
    void SetAMStyle(TSkyAMStyle style) { m_meter.SetAMStyle(style); }
    void SetColor(QRgb colour) { m_meter.SetColor(colour); }
    void SetBorderColor(QRgb colour) { m_meter.SetBorderColor(colour); }
    void SetForeColor(QRgb colour) { m_meter.SetForeColor(colour); }
    void SetWaveMode(TSkyWaveMode mode) { m_meter.SetWaveMode(mode); }
    void SetRedial(bool value) { m_meter.SetRedial(value); }
    void SetDataScale(int value) { m_meter.SetDataScale(value); }
    void SetDataStep(int value) { m_meter.SetDataStep(value); }
    void SetFreqWidth(int value) { m_meter.SetFreqWidth(value); }
    void SetFreqSpace(int value) { m_meter.SetFreqSpace(value); }

    // Opens on a right click.
    void SetPopupMenu(QMenu* menu) { m_popupMenu = menu; }
    QMenu* PopupMenu() const { return m_popupMenu; }
    // Clears to the background now (the main window's repaint after stop).
    void Repaint() { m_meter.Paint(); }

  signals:
    void Click();
    void DblClick();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void Drawn();

    SkyMeter m_meter;
    QMenu* m_popupMenu = nullptr;
    bool m_pressed = false;
    // One queued repaint at a time, however fast blocks are drawn.
    std::atomic<bool> m_updatePending{false};
};

}  // namespace sonari
