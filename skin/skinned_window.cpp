/*
 * Makes a top-level widget a frameless skinned window: fills a new composer from the store bytes,
 * then gives a child skin panel the composer, mask colour and face name inside one update.
 */
#include "skin/skinned_window.h"

#include <QWidget>

#include "skin/vs_composer.h"
#include "skin/vs_skin.h"

namespace sonari {

SkinnedWindowParts BuildSkinnedWindow(QWidget* window, const QByteArray& storeBytes,
                                      const QString& graphicName, TColor mask,
                                      SkinPictures pictures) {
    SkinnedWindowParts parts;
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    parts.composer = std::make_unique<TVsComposer>();
    // The store is filled before the panel is given the composer and the name it is to show.
    parts.composer->Graphics().LoadFromStore(storeBytes);
    parts.skin = new TVsSkin(window);
    parts.skin->SetPixelsWhenShown(pictures == SkinPictures::WhenShown);
    // One change procedure for the three settings, not three.
    parts.skin->BeginUpdate();
    parts.skin->SetComposer(parts.composer.get());
    parts.skin->SetMaskColor(mask);
    parts.skin->SetGraphicName(graphicName);
    parts.skin->EndUpdate();
    return parts;
}

}  // namespace sonari
