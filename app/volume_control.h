#pragma once
// The volume slider's values and the mute toggle. The slider stands 0..255;
// the device takes both channels at position x 256, left in the low 16 bits.

#include <cstdint>
#include <string>

namespace sonari {

inline constexpr int kVolumeMin = 0;
inline constexpr int kVolumeMax = 255;
inline constexpr int kVolumeStart = 100;
inline constexpr int kVolumeStep = 60;  // one press of N30 or N31

// Mute silences both channels; unmute restores full volume whatever the
// slider shows, until the slider next changes.
inline constexpr std::uint32_t kMutedVolume = 0;
inline constexpr std::uint32_t kUnmutedVolume = 0xFF00FF00;

// The slider position after a step of `delta`, clamped to the range. Equal
// to `position` means nothing changes and nothing is called.
int VolumeAfterStep(int position, int delta);

// The device value of slider position `position` (clamped to the range).
std::uint32_t PackedVolume(int position);

// What N32 does from the state `muted` (its check mark).
struct MuteEffect {
    bool muted = false;          // the new check mark
    std::string caption;         // N32's new caption
    bool volumeControlsEnabled;  // N30, N31 and the slider
    std::uint32_t deviceVolume;  // sent to the device
};
MuteEffect ToggleMute(bool muted);

}  // namespace sonari
