#include "lyrics/mini_lrc.h"

#include "lyrics/lyrics_host.h"

#include "resources/window_stores.h"
#include "skin/skinned_window.h"
#include "skin/vs_composer.h"

namespace sonari {

Tminilrc::Tminilrc(LyricsHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_host(host) {
    SkinnedWindowParts skin =
        BuildSkinnedWindow(this, StoreBytes(WindowStore::minilrc), "fantisty.bmp", clFuchsia);
    m_composer = std::move(skin.composer);
    VsSkin1 = skin.skin;
    setWindowTitle("MiniLrc");
}

Tminilrc::~Tminilrc() = default;

}  // namespace sonari
