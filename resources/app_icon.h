#pragma once
// The application icon (tray, windows, task bar), drawn at build time in
// several sizes and carried inside the program.

#include <QIcon>
#include <QString>

namespace sonari {

// All sizes in one icon.
QIcon AppIcon();

// Resource path of the icon drawn for `size` (16, 32, 48 or 256).
QString AppIconPath(int size);

}  // namespace sonari
