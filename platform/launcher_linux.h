#pragma once
// The Linux launcher's contact with the desktop, as replaceable functions:
// the real ones open URLs, talk to the file manager over D-Bus and start
// processes; tests put recorders in their place so nothing is started.

#include "platform/launcher.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace sonari {

struct LauncherSystem {
    // Hands a URL to the desktop (browser, default application).
    std::function<bool(const QUrl&)> openUrl;
    // Calls `method` of org.freedesktop.FileManager1 with these URIs; false
    // when no file manager answers.
    std::function<bool(const QString& method, const QStringList& uris)> callFileManager;
    // Starts `program` with `args`, each one argument of its own, detached.
    std::function<bool(const QString& program, const QStringList& args)> startDetached;
};

// QDesktopServices, the session bus and QProcess::startDetached.
LauncherSystem RealLauncherSystem();

std::unique_ptr<Launcher> CreateLauncher(LauncherSystem system);

}  // namespace sonari
