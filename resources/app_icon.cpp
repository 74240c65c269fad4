/*
 * Builds the application icon from one resource PNG per drawn size.
 */
#include "resources/app_icon.h"

namespace sonari {

QString AppIconPath(int size) {
    // For example, 48 gives ":/sonari/sonari-48.png".
    return QStringLiteral(":/sonari/sonari-%1.png").arg(size);
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 256}) {
        icon.addFile(AppIconPath(size), QSize(size, size));
    }
    return icon;
}

}  // namespace sonari
