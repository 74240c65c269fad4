#pragma once
// Block capture for the meter. The caller owns a ring of headers, each with
// one 4096-byte block; it prepares and adds them, starts the capture, and
// gets every filled block back through the handler, on a capture thread of
// the implementation's own (never the UI thread, never the audio callback).
// The handler gives a block back to the device by adding it again.
//
// Format is fixed: PCM, 2 channels, 44100 Hz, 16-bit little endian, so a
// block holds 1024 frames (about 23.2 ms).
//
// Closing waits for the capture thread; Unprepare answers StillPlaying while
// the device holds the block (the caller retries, as the meter's stop does).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sonari {

class MediaDevice;

inline constexpr int kWaveInChannels = 2;
inline constexpr int kWaveInRate = 44100;
inline constexpr int kWaveInBits = 16;
inline constexpr std::size_t kWaveInBlockBytes = 4096;

enum class WaveInResult {
    Ok,
    StillPlaying,  // the device still holds the block
    NotOpen,       // no Open before, or after Close
    Unprepared,    // Add of a header that was not prepared
    NoDevice,      // the source could not be opened
};

struct WaveInHeader {
    std::byte* data = nullptr;  // the caller's block, bufferLength bytes
    std::size_t bufferLength = kWaveInBlockBytes;
    std::size_t bytesRecorded = 0;  // set when the block comes back
    // Output-clock time (ms since the source started) of the block's first
    // frame: when it is heard, not when it was decoded.
    std::int64_t stampMs = 0;
    bool prepared = false;
    bool inQueue = false;  // held by the device
    bool done = false;     // filled and handed back
};

class WaveIn {
  public:
    // Runs on the capture thread for every filled block.
    using BlockHandler = std::function<void(WaveInHeader&)>;

    virtual ~WaveIn() = default;

    virtual WaveInResult Open(BlockHandler handler) = 0;
    virtual WaveInResult Prepare(WaveInHeader& header) = 0;
    virtual WaveInResult Add(WaveInHeader& header) = 0;
    virtual WaveInResult Start() = 0;
    virtual WaveInResult Unprepare(WaveInHeader& header) = 0;
    // Stops the capture thread; blocks still held are returned unfilled
    // (done, 0 bytes recorded) without calling the handler.
    virtual WaveInResult Close() = 0;

    // A sentence for the user.
    static std::string ErrorText(WaveInResult result);
};

// The player's own output, tapped after the volume gain: the meter shows the
// music on every machine. Silence blocks at the real-time rate while nothing
// plays. `device` must be a device made by CreateMediaDevice and outlive it.
std::unique_ptr<WaveIn> CreateOutputTapWaveIn(MediaDevice& device);

// The system's default recording device (SDL2 capture).
std::unique_ptr<WaveIn> CreateCaptureWaveIn();

// The meter's source: the recording device when the environment variable
// SONARI_METER_SOURCE is "input", the player's own output otherwise.
std::unique_ptr<WaveIn> CreateMeterWaveIn(MediaDevice& device);

}  // namespace sonari
