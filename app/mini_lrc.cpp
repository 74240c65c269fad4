/*
 * Builds the lyrics strip as a frameless window whose skin draws fantisty.bmp from the minilrc
 * store through its own composer, with fuchsia as the mask colour.
 */
#include "app/mini_lrc.h"

#include "resources/window_stores.h"
#include "skin/vs_composer.h"
#include "skin/vs_skin.h"

namespace sonari {

Tminilrc::Tminilrc(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    m_composer = std::make_unique<TVsComposer>();
    m_composer->Graphics().LoadFromBytes(StoreBytes(WindowStore::minilrc));
    VsSkin1 = new TVsSkin(this);
    VsSkin1->SetComposer(m_composer.get());
    VsSkin1->SetMaskColor(clFuchsia);
    VsSkin1->SetGraphicName("fantisty.bmp");
    setWindowTitle("MiniLrc");
}

Tminilrc::~Tminilrc() = default;

}  // namespace sonari
