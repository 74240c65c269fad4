/*
 * Steps and clamps slider positions, packs them into device values, and computes the mute toggle's
 * new state.
 */
#include "app/volume_control.h"

#include <algorithm>

namespace sonari {

int VolumeAfterStep(int position, int delta) {
    return std::clamp(position + delta, kVolumeMin, kVolumeMax);
}

std::uint32_t PackedVolume(int position) {
    const auto channel =
        static_cast<std::uint32_t>(std::clamp(position, kVolumeMin, kVolumeMax)) * 256u;
    // Position 100 gives 25600 (0x6400) per channel, packed as 0x64006400; position 255 packs to
    // 0xFF00FF00, the same value as kUnmutedVolume.
    return channel | (channel << 16);
}

MuteEffect ToggleMute(bool muted) {
    if (!muted)
        return MuteEffect{true, "取消静音", false, kMutedVolume};
    return MuteEffect{false, "静音", true, kUnmutedVolume};
}

}  // namespace sonari
