#include "app/mini_play.h"

#include "resources/window_stores.h"
#include "skin/vs_composer.h"
#include "skin/vs_skin.h"

namespace sonari {

Tminiplay::Tminiplay(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    m_composer = std::make_unique<TVsComposer>();
    m_composer->Graphics().LoadFromBytes(StoreBytes(WindowStore::miniplay));
    VsSkin1 = new TVsSkin(this);
    VsSkin1->SetComposer(m_composer.get());
    VsSkin1->SetGraphicName("miniplay.bmp");
    setWindowTitle("Sonari");
}

Tminiplay::~Tminiplay() = default;

}  // namespace sonari
