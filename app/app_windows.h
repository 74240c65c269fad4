#pragma once
// The program's ten windows, created once in this order and alive until the
// process ends; each reaches the others by name through AppWindows.

#include <memory>

namespace sonari {

struct Services;
struct WindowMagnets;
class TMainPlay;
class TPlayList;
class TLrcShow;
class Tabout;
class Tminiplay;
class TSerLrc;
class TEditLrc;
class Tminilrc;
class TVision;
class TbTag;

struct AppWindows {
    TMainPlay* MainPlay = nullptr;
    TPlayList* PlayList = nullptr;
    TLrcShow* LrcShow = nullptr;
    Tabout* about = nullptr;
    Tminiplay* miniplay = nullptr;
    TSerLrc* SerLrc = nullptr;
    TEditLrc* EditLrc = nullptr;
    Tminilrc* minilrc = nullptr;
    TVision* Vision = nullptr;
    TbTag* bTag = nullptr;
};

// Owns the ten windows; destroys them in reverse order.
class Application {
  public:
    explicit Application(Services& services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    AppWindows& Windows() { return m_windows; }
    WindowMagnets& Magnets();

  private:
    struct Owned;
    AppWindows m_windows;
    std::unique_ptr<Owned> m_owned;
};

}  // namespace sonari
