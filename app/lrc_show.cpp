/*
 * Builds the lyrics window: a frameless widget whose composer loads its graphics from the LrcShow
 * store, and a skin child that draws "sela-list.bmp" through that composer.
 */
#include "app/lrc_show.h"

#include "resources/window_stores.h"
#include "skin/vs_composer.h"
#include "skin/vs_skin.h"

namespace sonari {

TLrcShow::TLrcShow(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    m_composer = std::make_unique<TVsComposer>();
    m_composer->Graphics().LoadFromBytes(StoreBytes(WindowStore::LrcShow));
    VsSkin1 = new TVsSkin(this);
    VsSkin1->SetComposer(m_composer.get());
    VsSkin1->SetGraphicName("sela-list.bmp");
    setWindowTitle("歌词秀");
}

// Defined here, where TVsComposer is complete, so the unique_ptr can destroy it.
TLrcShow::~TLrcShow() = default;

}  // namespace sonari
