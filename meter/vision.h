#pragma once
// TVision: the full-screen meter. Borderless, above other windows, the
// screen's size, filled by its meter am2. Opening needs playback; closing
// only hides it, and am2 keeps its settings and its capture.

#include <QWidget>

#include "meter/meter_settings.h"

class QAction;
class QMenu;

namespace sonari {

class Dialogs;
class MeterHost;
class Screen;
class TSkyAudioMeter;

class TVision : public QWidget {
    Q_OBJECT
  public:
    TVision(MeterHost& host, Dialogs& dialogs, const Screen& screen, QWidget* parent = nullptr);

    // Shows the window with `style` (the main meter's), if playing.
    void Open(TSkyAMStyle style);

    void am2Click();
    void ppfxClick();
    void sbqClick();
    void N2Click();
    void N1Click();

    TSkyAudioMeter* am2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *ppfx, *sbq, *N2, *N3, *N1;

  private:
    void ShowStyle(TSkyAMStyle style);

    MeterHost& m_host;
    Dialogs& m_dialogs;
    const Screen& m_screen;
};

}  // namespace sonari
