#pragma once
// Tminiplay: the mini player, a 316 x 44 skinned strip that stands in for
// the main and playlist windows in mini mode. It has no playback logic of
// its own: every button runs the main window's commands.

#include <QTimer>
#include <QWidget>
#include <memory>

namespace sonari {

class MiniPlayHost;
class TVsComposer;
class TVsHotSpot;
class TSkyAudioMeter;
class TVsSkin;

class Tminiplay : public QWidget {
    Q_OBJECT
  public:
    explicit Tminiplay(MiniPlayHost& host, QWidget* parent = nullptr);
    ~Tminiplay() override;

    // The first time only: the mini player appears at `at` (where the main
    // window stood); later it stays wherever the user left it.
    void PlaceFirstTime(QPoint at);

    void FormCreate();
    void FormShow();
    void waveTimer();
    void vsplayClick();
    void vsbackClick();
    void VsSkin1DblClick();
    void vsminClick();
    void vscloseClick();
    void am1Click();

    TVsSkin* VsSkin1 = nullptr;
    TVsHotSpot* vsleft = nullptr;
    TVsHotSpot* vsplay = nullptr;
    TVsHotSpot* vsright = nullptr;
    TSkyAudioMeter* am1 = nullptr;
    TVsHotSpot* vsmin = nullptr;
    TVsHotSpot* vsback = nullptr;
    TVsHotSpot* vsclose = nullptr;
    QTimer wave;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MiniPlayHost& m_host;
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1
    bool m_placed = false;
};

}  // namespace sonari
