/*
 * Fetches the about box's JPEG from resources; an empty array when it is absent.
 */
#include "resources/about_picture.h"

#include "resources/resource_bytes.h"

namespace sonari {

QByteArray AboutPictureBytes() {
    return ResourceBytes(QStringLiteral(":/sonari/about.jpg")).value_or(QByteArray());
}

}  // namespace sonari
