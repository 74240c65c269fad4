#pragma once
// AudioPop: the settings menu of a meter (style, shape, bar width, spacing,
// colour, full screen). Within each group one item carries the check mark.
// It changes only the meter it was made for.

#include <QObject>
#include <functional>

#include "meter/meter_settings.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace sonari {

class TSkyAudioMeter;

class TAudioPop : public QObject {
    Q_OBJECT
  public:
    // `openFullScreen` runs for "全屏显示".
    TAudioPop(TSkyAudioMeter& meter, std::function<void()> openFullScreen, QWidget* parent);
    ~TAudioPop() override;

    // A click on the meter: the other style, and its check mark.
    void ToggleStyle();

    QMenu* AudioPop = nullptr;
    QAction *N37, *N38, *N40, *N41, *N42, *N43, *N67, *N110, *N210, *N310, *N410, *N510, *N68, *N69,
        *N111, *N211, *N311, *N15, *N22, *N72, *N73, *N34;

  private:
    void ShowStyle(TSkyAMStyle style);

    TSkyAudioMeter& m_meter;
};

}  // namespace sonari
