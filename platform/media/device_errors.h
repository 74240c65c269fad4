#pragma once
// Refusal texts shared by the playback device and its fake.

namespace sonari::device_errors {

inline constexpr const char* kNotOpen = "No file is open on the playback device.";
inline constexpr const char* kNotPaused = "The playback device is not paused.";
inline constexpr const char* kOutsideTrack = "The position is outside the track.";

}  // namespace sonari::device_errors
