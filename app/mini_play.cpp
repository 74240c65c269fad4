#include "app/mini_play.h"

#include "resources/window_stores.h"
#include "skin/skinned_window.h"
#include "skin/vs_composer.h"

namespace sonari {

Tminiplay::Tminiplay(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    SkinnedWindowParts skin =
        BuildSkinnedWindow(this, StoreBytes(WindowStore::miniplay), "miniplay.bmp");
    m_composer = std::move(skin.composer);
    VsSkin1 = skin.skin;
    setWindowTitle("Sonari");
}

Tminiplay::~Tminiplay() = default;

}  // namespace sonari
