#include "resources/about_picture.h"

#include <QFile>

namespace sonari {

QByteArray AboutPictureBytes() {
    QFile file(QStringLiteral(":/sonari/about.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace sonari
