/*
 * Creates the program's ten windows in a fixed order, owns each in a unique_ptr inside Owned and
 * fills the matching AppWindows pointer as soon as each exists, so later windows and the magnets
 * can reach earlier ones. WindowHosts is built first from AppWindows and handed to most windows.
 * Once all exist, the task bar is set up over the main window's windows, the magnets are made and
 * the main window is told the windows are created.
 */
#include "app/app_windows.h"

#include "app/about.h"
#include "app/main_play.h"
#include "app/mini_play.h"
#include "app/services.h"
#include "app/task_bar.h"
#include "app/window_hosts.h"
#include "app/window_magnets.h"
#include "lyrics/edit_lrc.h"
#include "lyrics/lrc_show.h"
#include "lyrics/mini_lrc.h"
#include "lyrics/ser_lrc.h"
#include "meter/sky_audio_meter.h"
#include "meter/vision.h"
#include "playlist/play_list.h"
#include "tags/b_tag.h"

namespace sonari {

// Members are destroyed in reverse order of declaration: bTag first, the
// main window last.
struct Application::Owned {
    explicit Owned(AppWindows& windows) : hosts(windows) {}
    // Declared first so it is destroyed after every window that holds it.
    WindowHosts hosts;  // outlives every window
    std::unique_ptr<TMainPlay> MainPlay;
    std::unique_ptr<TPlayList> PlayList;
    std::unique_ptr<TLrcShow> LrcShow;
    std::unique_ptr<Tabout> about;
    std::unique_ptr<Tminiplay> miniplay;
    std::unique_ptr<TSerLrc> SerLrc;
    std::unique_ptr<TEditLrc> EditLrc;
    std::unique_ptr<Tminilrc> minilrc;
    std::unique_ptr<TVision> Vision;
    std::unique_ptr<TbTag> bTag;
    // Declared last, so destroyed first.
    std::unique_ptr<WindowMagnets> magnets;  // goes first, while its windows live
};

// m_windows is declared before m_owned, so it is constructed before Owned takes a reference to it.
Application::Application(Services& services) : m_owned(std::make_unique<Owned>(m_windows)) {
    auto& o = *m_owned;
    o.MainPlay = std::make_unique<TMainPlay>(services, m_windows);
    m_windows.MainPlay = o.MainPlay.get();
    o.PlayList = std::make_unique<TPlayList>(
        o.hosts, *services.dialogs, *services.launcher,
        SavedListPaths{services.savedListPath, services.savedListFallback});
    m_windows.PlayList = o.PlayList.get();
    o.LrcShow = std::make_unique<TLrcShow>(o.hosts);
    m_windows.LrcShow = o.LrcShow.get();
    o.about = std::make_unique<Tabout>();
    m_windows.about = o.about.get();
    o.miniplay = std::make_unique<Tminiplay>(o.hosts);
    // Asked at each start: the services may be replaced after construction.
    o.miniplay->am1->Meter().SetWaveInFactory([&services]() -> std::unique_ptr<WaveIn> {
        return services.createWaveIn ? services.createWaveIn() : nullptr;
    });
    m_windows.miniplay = o.miniplay.get();
    o.SerLrc = std::make_unique<TSerLrc>(o.hosts, *services.http, *services.dialogs);
    m_windows.SerLrc = o.SerLrc.get();
    o.EditLrc = std::make_unique<TEditLrc>(o.hosts);
    m_windows.EditLrc = o.EditLrc.get();
    o.minilrc = std::make_unique<Tminilrc>(o.hosts);
    m_windows.minilrc = o.minilrc.get();
    o.Vision = std::make_unique<TVision>(o.hosts, *services.dialogs, *services.screen);
    m_windows.Vision = o.Vision.get();
    o.bTag = std::make_unique<TbTag>(o.hosts, *services.dialogs);
    m_windows.bTag = o.bTag.get();
    ShowOneTaskBarButton(o.MainPlay->OwnWindows(), "Sonari");
    // Made after every window exists, since it works on them through m_windows.
    o.magnets = std::make_unique<WindowMagnets>(m_windows, services);
    o.MainPlay->WindowsCreated();
}

// Defined here, where Owned is complete, so the unique_ptr can destroy it.
Application::~Application() = default;

WindowMagnets& Application::Magnets() {
    return *m_owned->magnets;
}

}  // namespace sonari
