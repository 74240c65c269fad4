#pragma once
// Encodes the artwork's one JPEG picture with libjpeg.

#include <QByteArray>
#include <QImage>

namespace sonari::art {

// `img` as a baseline JPEG of the given quality (1..100). Throws
// std::runtime_error when libjpeg refuses.
QByteArray EncodeJpeg(const QImage& img, int quality);

}  // namespace sonari::art
