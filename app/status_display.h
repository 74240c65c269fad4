#pragma once
// Texts of the main window's displays built on "mm:ss" (app/time_text.h):
// the length text, the tray tip, the seek bar's hover hint and the play/stop menu state.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/media_device.h"

namespace sonari {

// `LengthText`: "mm:ss" and three spaces.
std::string LengthTextOf(std::int64_t seconds);

// The tray tip while playing: title, CR, and the program's motto.
std::string TrayTipFor(std::string_view title);

// Whether the tray takes it is ShouldChangeTip (app/tray_text.h).

// Hover hint of the seek bar: "跳至" and the time in seconds that a click
// at the pointer would seek to.
std::string SeekHoverHint(std::int64_t seconds);

// What Timer1 shows for the device's mode: the caption of N17 and whether
// N18 is enabled. Nothing for the modes that change nothing.
struct PlayMenuState {
    std::string n17Caption;
    bool n18Enabled = false;
};
std::optional<PlayMenuState> PlayMenuStateFor(DeviceMode mode);

}  // namespace sonari
