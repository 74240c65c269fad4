#pragma once
// TOBFormMagnet: the magnet placed on a window. While the user drags the
// window by its skin, every proposed rectangle passes through it (the drag
// loop's move hook); it snaps the window to the work area and to the main
// window, and on the main window moves the windows that touch it along.
// The rules themselves are magnet/snap_rules.h.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "magnet/snap_rules.h"

namespace sonari {

class TOBFormMagnet {
  public:
    // What the magnet asks of the program, each time it is needed.
    struct Environment {
        std::function<QRect()> workArea;                 // empty: no screen
        std::function<QWidget*()> mainWindow;            // nullptr when none
        std::function<std::vector<QWidget*>()> windows;  // every window, shown or not
    };

    // Installs itself as `owner`'s move hook; `owner` must outlive the
    // magnet or be destroyed with it.
    TOBFormMagnet(QWidget* owner, Environment environment);
    // Puts the hook back to none, unless the window is already gone.
    ~TOBFormMagnet();
    TOBFormMagnet(const TOBFormMagnet&) = delete;
    TOBFormMagnet& operator=(const TOBFormMagnet&) = delete;

    bool Active() const { return m_settings.active; }
    void SetActive(bool on) { m_settings.active = on; }
    bool ScreenMagnet() const { return m_settings.screenMagnet; }
    void SetScreenMagnet(bool on) { m_settings.screenMagnet = on; }
    int Area() const { return m_settings.area; }
    void SetArea(int pixels) { m_settings.area = pixels; }
    bool FormGlue() const { return m_settings.formGlue; }
    void SetFormGlue(bool on) { m_settings.formGlue = on; }
    bool MainFormMagnet() const { return m_settings.mainFormMagnet; }
    void SetMainFormMagnet(bool on) { m_settings.mainFormMagnet = on; }

    // Milliseconds of a monotonic clock; tests set their own.
    void SetClock(std::function<std::int64_t()> nowMs) { m_nowMs = std::move(nowMs); }

    // One proposed move of the owner (screen coordinates, the owner's size):
    // returns the corrected rectangle and moves the glued windows by the
    // same offset.
    QRect Moving(const QRect& proposed);

  private:
    QPointer<QWidget> m_owner;
    Environment m_env;
    MagnetSettings m_settings;
    SnapStamps m_stamps;  // LastLeftSnap ... LastBottomSnap
    std::function<std::int64_t()> m_nowMs;
};

}  // namespace sonari
