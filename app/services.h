#pragma once
// The platform services the windows use, bundled so that main() passes the
// real ones and tests pass fakes. The bundle owns them; windows borrow.

#include <functional>
#include <memory>
#include <string>

#include "platform/cd_door.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "platform/launcher.h"
#include "platform/media_device.h"
#include "platform/screen.h"
#include "platform/tray_icon.h"
#include "platform/wave_in.h"

namespace sonari {

struct Services {
    std::unique_ptr<MediaDevice> media;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<CdDoor> cdDoor;
    std::unique_ptr<HttpClient> http;  // the lyrics server's requests
    // Each call makes one notification-area icon (the main icon and the
    // close-to-tray icon are separate).
    std::function<std::unique_ptr<TrayIcon>()> createTrayIcon;
    // Each call makes one capture source for a meter; empty (or giving
    // nothing) leaves the meters still.
    std::function<std::unique_ptr<WaveIn>()> createWaveIn;
    // Full path of the saved playlist "plimo.log".
    std::string savedListPath;
    // A list read at start while savedListPath has none (the one beside a
    // program whose folder cannot be written); empty when none.
    std::string savedListFallback;
};

}  // namespace sonari
