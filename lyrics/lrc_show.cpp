#include "lyrics/lrc_show.h"

#include "lyrics/lyrics_host.h"

#include "resources/window_stores.h"
#include "skin/skinned_window.h"
#include "skin/vs_composer.h"

namespace sonari {

TLrcShow::TLrcShow(LyricsHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_host(host) {
    SkinnedWindowParts skin =
        BuildSkinnedWindow(this, StoreBytes(WindowStore::LrcShow), "sela-list.bmp");
    m_composer = std::move(skin.composer);
    VsSkin1 = skin.skin;
    setWindowTitle("歌词秀");
}

TLrcShow::~TLrcShow() = default;

}  // namespace sonari
