#pragma once
// The bitmap stores of the skinned windows, drawn at build time and carried
// inside the program. Each is one block in the store's stream format, ready
// for TVsGraphics::LoadFromBytes.

#include <QByteArray>

namespace sonari {

// One store per skinned window, named after the window.
enum class WindowStore { MainPlay, PlayList, LrcShow, minilrc, miniplay };

// The stored block of `which`'s VsComposer1: the program's own bytes, read in
// place (valid for as long as the program runs). Throws std::runtime_error
// when the program was built without it (never in a correct build).
QByteArray StoreBytes(WindowStore which);

}  // namespace sonari
