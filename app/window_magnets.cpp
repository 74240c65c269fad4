/*
 * Gives the main window, playlist, lyrics window and about box each a magnet, and puts a move hook
 * on the mini player and the desktop strip that snaps them to the work area. Every magnet reads
 * the work area, the main window and its window list through callbacks, so they see the current
 * state at each move.
 */
#include "app/window_magnets.h"

#include "app/about.h"
#include "app/app_windows.h"
#include "app/main_play.h"
#include "app/mini_play.h"
#include "app/services.h"
#include "lyrics/lrc_show.h"
#include "lyrics/mini_lrc.h"
#include "magnet/ob_form_magnet.h"
#include "magnet/work_area_snap.h"
#include "playlist/play_list.h"
#include "skin/window_drag.h"

namespace sonari {
namespace {

QRect WorkArea(const Services& services) {
    const ScreenRect r = services.screen->WorkArea();
    return QRect(r.left, r.top, r.width, r.height);
}

// The callbacks capture the services by reference and the main window by pointer, so both must
// outlive the returned magnet.
std::unique_ptr<TOBFormMagnet> Magnet(QWidget* owner, const AppWindows& windows, Services& services,
                                      bool glue) {
    TOBFormMagnet::Environment env;
    // Asked at each move: panels may come and go, and tests replace the
    // services after construction.
    env.workArea = [&services] { return WorkArea(services); };
    TMainPlay* main = windows.MainPlay;
    env.mainWindow = [main] { return static_cast<QWidget*>(main); };
    env.windows = [main] { return main->OwnWindows(); };
    auto magnet = std::make_unique<TOBFormMagnet>(owner, std::move(env));
    magnet->SetActive(true);
    // Only the main window's magnet is built with glue set to true.
    magnet->SetFormGlue(glue);
    magnet->SetMainFormMagnet(true);
    return magnet;
}

}  // namespace

WindowMagnets::WindowMagnets(const AppWindows& windows, Services& services)
    : MainPlay(Magnet(windows.MainPlay, windows, services, true)),
      PlayList(Magnet(windows.PlayList, windows, services, false)),
      LrcShow(Magnet(windows.LrcShow, windows, services, false)),
      about(Magnet(windows.about, windows, services, false)) {
    // The mini player and the desktop strip only snap to the work area's
    // edges, 30 pixels out.
    for (QWidget* window :
         {static_cast<QWidget*>(windows.miniplay), static_cast<QWidget*>(windows.minilrc)}) {
        // The hook captures the services by reference, so the work area is read anew on every
        // proposed move.
        SetWindowMoveHook(window, [&services](const QRect& proposed) {
            return SnapToWorkArea(proposed, WorkArea(services), kWorkAreaSnapDistance);
        });
    }
}

// Defined here, where TOBFormMagnet is a complete type, because the unique_ptr members cannot be
// destroyed while it is incomplete.
WindowMagnets::~WindowMagnets() = default;

}  // namespace sonari
