#pragma once
// The magnets of the windows that carry one: the main window (it also glues
// touching windows), the playlist, the lyrics window and the about box; and
// the plain snap to the work area's edges of the mini player and the
// desktop strip.

#include <memory>

namespace sonari {

struct AppWindows;
struct Services;
class TOBFormMagnet;

struct WindowMagnets {
    // The windows must exist and outlive the magnets.
    WindowMagnets(const AppWindows& windows, Services& services);
    ~WindowMagnets();
    WindowMagnets(const WindowMagnets&) = delete;
    WindowMagnets& operator=(const WindowMagnets&) = delete;

    // OBFormMagnet1 of each window.
    std::unique_ptr<TOBFormMagnet> MainPlay;
    std::unique_ptr<TOBFormMagnet> PlayList;
    std::unique_ptr<TOBFormMagnet> LrcShow;
    std::unique_ptr<TOBFormMagnet> about;
};

}  // namespace sonari
