#pragma once
// What decodes one audio file into the output format (44100 Hz, stereo,
// signed 16-bit, interleaved). The FFmpeg implementation lives in a module
// of its own (libsonari_ffmpeg.so), loaded at the first open: FFmpeg's
// libraries pull in some ninety others, which a player that has not played
// anything yet should neither load at start nor keep in memory.
//
// Not thread-safe: the device uses it from one thread at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/module_loader.h"

namespace sonari {

class AudioDecoder {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    // Input sample rates played: from the lowest telephone-grade rates up to
    // the highest studio rates. Anything else is refused at open.
    static constexpr int kMinRate = 4000;
    static constexpr int kMaxRate = 768000;
    static bool IsPlayableRate(int rate) { return rate >= kMinRate && rate <= kMaxRate; }

    AudioDecoder() = default;
    virtual ~AudioDecoder() = default;
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // Opens and probes `path` (closing what was open) and decodes up to the
    // first audio, so a file without playable audio fails here. Returns an
    // error text for the user, empty on success.
    virtual std::string Open(const std::string& path) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual std::int64_t LengthMs() const = 0;

    // Moves to output frame `frame` exactly. Returns an error text.
    virtual std::string SeekToFrame(std::int64_t frame) = 0;

    // Replaces `out` with the next decoded frames (interleaved). Returns
    // false at the end of the stream (`out` then empty).
    virtual bool Decode(std::vector<std::int16_t>& out) = 0;
};

// The module's one entry point: a new decoder, owned by the caller.
#define SONARI_DECODER_ENTRY sonari_new_audio_decoder
inline constexpr const char* kDecoderEntryName = SONARI_ENTRY_NAME(SONARI_DECODER_ENTRY);
using NewAudioDecoderFunction = AudioDecoder* (*)();

}  // namespace sonari
