#include "app/app_windows.h"

#include "app/about.h"
#include "app/b_tag.h"
#include "app/edit_lrc.h"
#include "app/lrc_show.h"
#include "app/main_play.h"
#include "app/mini_lrc.h"
#include "app/mini_play.h"
#include "app/ser_lrc.h"
#include "app/services.h"
#include "app/vision.h"
#include "playlist/play_list.h"

namespace sonari {

// Members are destroyed in reverse order of declaration: bTag first, the
// main window last.
struct Application::Owned {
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
};

Application::Application(Services& services) : m_owned(std::make_unique<Owned>()) {
    auto& o = *m_owned;
    o.MainPlay = std::make_unique<TMainPlay>(services, m_windows);
    m_windows.MainPlay = o.MainPlay.get();
    o.PlayList = std::make_unique<TPlayList>(*o.MainPlay, *services.dialogs, *services.launcher,
                                             services.savedListPath);
    m_windows.PlayList = o.PlayList.get();
    o.LrcShow = std::make_unique<TLrcShow>();
    m_windows.LrcShow = o.LrcShow.get();
    o.about = std::make_unique<Tabout>();
    m_windows.about = o.about.get();
    o.miniplay = std::make_unique<Tminiplay>();
    m_windows.miniplay = o.miniplay.get();
    o.SerLrc = std::make_unique<TSerLrc>();
    m_windows.SerLrc = o.SerLrc.get();
    o.EditLrc = std::make_unique<TEditLrc>();
    m_windows.EditLrc = o.EditLrc.get();
    o.minilrc = std::make_unique<Tminilrc>();
    m_windows.minilrc = o.minilrc.get();
    o.Vision = std::make_unique<TVision>();
    m_windows.Vision = o.Vision.get();
    o.bTag = std::make_unique<TbTag>();
    m_windows.bTag = o.bTag.get();
    o.MainPlay->WindowsCreated();
}

Application::~Application() = default;

}  // namespace sonari
