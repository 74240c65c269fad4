#pragma once
// When a change of the seek bar's position becomes a seek. The bar calls its
// change handler for every change, the timers' own updates included; those
// put the bar on the device's second and must never seek (a seek restarts
// the output and would be heard, and the device may have passed into the
// next second since the timer read it). A move by the user to another
// second seeks there and plays on while the device plays or is open; while
// paused or stopped it only moves the bar, and the next playing tick puts
// the bar back.

#include <cstdint>
#include <optional>

#include "platform/media_device.h"

namespace sonari {

// TrackBar1Change's rule. `userSeek` is the main window's UserSeek flag (set
// here when the bar and the device stand at different seconds, cleared at the
// end); `programUpdate` is true while a timer moves the bar. Returns the
// target in milliseconds when the device is to seek there and play on.
std::optional<std::int64_t> TrackBar1Seek(bool& userSeek, bool programUpdate, int barSeconds,
                                          std::int64_t devicePositionMs, DeviceMode mode);

}  // namespace sonari
