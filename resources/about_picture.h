#pragma once
// The about box's background picture, drawn and encoded as JPEG at build
// time and carried inside the program.

#include <QByteArray>

namespace sonari {

// The JPEG bytes; empty when the program was built without them.
QByteArray AboutPictureBytes();

}  // namespace sonari
