#pragma once
// Every skinned window is built the same way: borderless, with its own bitmap
// store (VsComposer1) read from the stream carried in the program, and a skin
// panel covering the window that paints, shapes and drags it.

#include <QByteArray>
#include <QString>
#include <memory>

#include "skin/vs_color.h"

class QWidget;

namespace sonari {

class TVsComposer;
class TVsSkin;

struct SkinnedWindowParts {
    // The window's store; the window owns it and keeps it alive as long as
    // its skinned controls.
    std::unique_ptr<TVsComposer> composer;
    // The panel, a child of the window.
    TVsSkin* skin = nullptr;
};

// When the window's face is decoded: at once, or (a window hidden at start)
// in its first show, the store's other pictures when first asked for.
enum class SkinPictures { Now, WhenShown };

// Makes `window` (a top-level widget) a skinned window whose face is
// `graphicName` from the store `storeBytes` (the program's own, kept and
// read in place: see TVsGraphics::LoadFromStore); pixels of `mask` are
// see-through.
SkinnedWindowParts BuildSkinnedWindow(QWidget* window, const QByteArray& storeBytes,
                                      const QString& graphicName, TColor mask = clNone,
                                      SkinPictures pictures = SkinPictures::Now);

}  // namespace sonari
