/*
 * Decides whether a change of the seek bar becomes a device seek. A program update only clears
 * userSeek. Otherwise the flag is raised when the bar and the device stand at different seconds,
 * or it stays raised from the caller. The bar's second is returned in milliseconds only while the
 * device is Playing or Open.
 */
#include "app/seek_control.h"

namespace sonari {

std::optional<std::int64_t> TrackBar1Seek(bool& userSeek, bool programUpdate, int barSeconds,
                                          std::int64_t devicePositionMs, DeviceMode mode) {
    if (programUpdate) {
        userSeek = false;
        return std::nullopt;
    }
    // With the device at 12500 ms, a bar at 12 raises nothing; a bar at 30 does, and gives 30000
    // while playing.
    if (devicePositionMs / 1000 != barSeconds)
        userSeek = true;
    const bool seek = userSeek && (mode == DeviceMode::Playing || mode == DeviceMode::Open);
    userSeek = false;
    if (!seek)
        return std::nullopt;
    return static_cast<std::int64_t>(barSeconds) * 1000;
}

}  // namespace sonari
