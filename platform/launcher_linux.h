#pragma once
// The Linux launcher's contact with the desktop, as replaceable functions:
// the real ones open URLs, talk to the file manager over D-Bus and start
// processes; tests put recorders in their place so nothing is started.

#include "platform/launcher.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace sonari {

struct LauncherSystem {
    // Hands a URL to the desktop (browser, default application).
    std::function<bool(const QUrl&)> openUrl;
    // Calls `method` of org.freedesktop.FileManager1 with these URIs; false
    // when no file manager answers.
    std::function<bool(const QString& method, const QStringList& uris)> callFileManager;
    // Starts `program` with `args`, each one argument of its own, detached.
    std::function<bool(const QString& program, const QStringList& args)> startDetached;
    // Whether `program` is found on the search path.
    std::function<bool(const QString& program)> findProgram;
    // Runs `program` with `args` to its end; its standard output, or nothing
    // on failure, timeout or too much output.
    std::function<std::optional<QByteArray>(const QString& program, const QStringList& args)>
        runForOutput;
};

// QDesktopServices, the session bus and QProcess::startDetached.
LauncherSystem RealLauncherSystem();

std::unique_ptr<Launcher> CreateLauncher(LauncherSystem system);

}  // namespace sonari
