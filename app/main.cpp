// Program start: single-instance guard, application title, fonts, windows.
#include <QApplication>
#include <QDBusConnection>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/font_substitutions.h"
#include "app/main_play.h"
#include "app/mpris_bridge.h"
#include "app/services.h"
#include "app/sonari_application.h"
#include "desktop/command_line.h"
#include "desktop/mpris_service.h"
#include "platform/single_instance.h"
#include "playlist/saved_list.h"

namespace {

// Skinned windows place themselves, which Wayland does not allow; ask Qt
// for X11 (XWayland) unless the user chose a platform.
void PreferX11UnderWayland() {
    if (std::getenv("QT_QPA_PLATFORM"))
        return;
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::getenv("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0)) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    PreferX11UnderWayland();
    sonari::SonariApplication app(argc, argv);
    // Qt has taken its own options out of argv; the rest are files, in the
    // system's own bytes.
    std::error_code cwdError;
    const std::vector<std::string> files =
        sonari::FilesFromArguments(std::vector<std::string>(argv + 1, argv + argc),
                                   std::filesystem::current_path(cwdError).string());

    sonari::Services services;
    services.dialogs = sonari::CreateDialogs();
    app.onUncaught = [&services](const QString& message) {
        services.dialogs->ShowMessage(nullptr, message, "Sonari", sonari::MessageIcon::Error);
    };
    auto inform = [&services](const QString& text, const QString& caption) {
        services.dialogs->ShowMessage(nullptr, text, caption, sonari::MessageIcon::Information);
    };

    sonari::SingleInstance lock("OnlyOne");
    switch (lock.result()) {
        case sonari::SingleInstance::Result::Failed:
            inform("创建互斥对象失败!", "Error");
            return 1;
        case sonari::SingleInstance::Result::AlreadyRunning:
            // Files go to the running copy, which adds and plays them.
            if (!files.empty() &&
                sonari::HandOffFiles(QDBusConnection::sessionBus(), sonari::FileUrls(files)))
                return 0;
            inform("程序已经有一个实例在运行!", "OK");
            return 0;
        case sonari::SingleInstance::Result::Acquired:
            break;
    }

    QApplication::setApplicationName("Sonari");
    sonari::RegisterFontSubstitutions();

    // Closing the main window hides it to the tray; only "退出" ends.
    QApplication::setQuitOnLastWindowClosed(false);
    services.media = sonari::CreateMediaDevice();
    // The meters' source: the player's own output, or the recording device
    // when SONARI_METER_SOURCE=input.
    services.createWaveIn = [&services] { return sonari::CreateMeterWaveIn(*services.media); };
    services.launcher = sonari::CreateLauncher();
    services.screen = sonari::CreateScreen();
    services.cdDoor = sonari::CreateCdDoor();
    services.http = sonari::CreateHttpClient();
    services.createTrayIcon = [] { return sonari::CreateTrayIcon(); };
    const sonari::SavedListPaths savedList = sonari::DefaultSavedListPaths();
    services.savedListPath = savedList.path;
    services.savedListFallback = savedList.fallback;

    sonari::Application windows(services);
    windows.Windows().MainPlay->show();

    // The desktop's media controls; without a session bus the player runs on.
    sonari::MprisBridge bridge(windows.Windows());
    sonari::MprisService mpris(bridge, QDBusConnection::sessionBus());
    if (!mpris.Register())
        qWarning("%s", qPrintable(mpris.Error()));
    if (!files.empty())
        QTimer::singleShot(0, &app, [&bridge, &files] { bridge.OpenFiles(files); });
    return app.exec();
}
