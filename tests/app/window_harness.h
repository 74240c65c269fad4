/*
 * Builds the whole application over fake services, so window tests can drive real windows and
 * inspect every fake. Each fake is created owned, its raw pointer kept for the test, then moved
 * into Services; the Application is built last from them, and because members are destroyed in
 * reverse order, it goes before the fakes it uses. Tray icons come from a factory that records
 * each one it makes. Files become playable only once the fake device, which opens only known
 * files, has a length for them.
 */
#pragma once
// The ten windows over fake services, for the window tests.

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "app/app_windows.h"
#include "app/main_play.h"
#include "app/services.h"
#include "platform/fake/fake_cd_door.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_http_client.h"
#include "platform/fake/fake_launcher.h"
#include "platform/fake/fake_screen.h"
#include "platform/fake/fake_tray_icon.h"
#include "platform/media/fake_media_device.h"
#include "playlist/play_list.h"
#include "support/temp_dir.h"

namespace sonari::test {

struct WindowHarness {
    WindowHarness() {
        auto deviceOwned = std::make_unique<FakeMediaDevice>();
        deviceOwned->OpenOnlyKnownFiles(true);
        device = deviceOwned.get();
        services.media = std::move(deviceOwned);
        auto dialogsOwned = std::make_unique<FakeDialogs>();
        dialogs = dialogsOwned.get();
        services.dialogs = std::move(dialogsOwned);
        auto launcherOwned = std::make_unique<FakeLauncher>();
        launcher = launcherOwned.get();
        services.launcher = std::move(launcherOwned);
        auto screenOwned = std::make_unique<FakeScreen>();
        screen = screenOwned.get();
        services.screen = std::move(screenOwned);
        auto doorOwned = std::make_unique<FakeCdDoor>();
        door = doorOwned.get();
        services.cdDoor = std::move(doorOwned);
        // Every icon the application asks for is kept in creation order; tray() returns the first.
        services.createTrayIcon = [this] {
            auto icon = std::make_unique<FakeTrayIcon>();
            trays.push_back(icon.get());
            return icon;
        };
        auto httpOwned = std::make_unique<FakeHttpClient>();
        http = httpOwned.get();
        services.http = std::move(httpOwned);
        services.savedListPath = dir.File("plimo.log");
        app = std::make_unique<Application>(services);
    }
    // Runs pending events while the application and its fakes still exist.
    ~WindowHarness() { Pump(); }

    TMainPlay& main() { return *app->Windows().MainPlay; }
    TPlayList& list() { return *app->Windows().PlayList; }
    // Needs at least one icon to have been made, as front() on an empty vector is undefined.
    FakeTrayIcon& tray() { return *trays.front(); }

    // Adds playable files of `ms` each (by full path) to the list.
    void AddPlayable(std::initializer_list<const char*> paths, std::int64_t ms = 60000) {
        for (const char* path : paths) {
            // The length is set before the entry is added, so the device already knows the path
            // when the list gets it.
            device->SetLength(path, ms);
            list().AddEntry(path);
        }
    }
    // Several passes let events posted while earlier ones were handled run as well.
    static void Pump() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The playing track ends and its notice is handled.
    void EndTrack() {
        device->FinishTrack();
        Pump();
    }

    TempDir dir;
    Services services;
    FakeMediaDevice* device = nullptr;
    FakeDialogs* dialogs = nullptr;
    FakeLauncher* launcher = nullptr;
    FakeScreen* screen = nullptr;
    FakeCdDoor* door = nullptr;
    FakeHttpClient* http = nullptr;
    std::vector<FakeTrayIcon*> trays;  // the first is RzTray
    std::unique_ptr<Application> app;
};

}  // namespace sonari::test
