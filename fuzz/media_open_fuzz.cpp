// The playback device's open and probe path on any bytes (WAV above all:
// its header sets the rate, channels and block sizes that size every buffer
// after it). Open must refuse or succeed without a crash; what opens is
// decoded for a few seconds, as playing would, and no decoded chunk may
// exceed the bound on one frame's output.

extern "C" {
#include <libavutil/log.h>
}

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_files.h"
#include "platform/media/ffmpeg_decoder.h"

namespace {

constexpr std::size_t kMaxInput = 64 << 10;
constexpr std::size_t kMaxFrames = std::size_t{4} * sonari::AudioDecoder::kRate;
constexpr std::size_t kMaxChunkFrames = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    av_log_set_level(AV_LOG_QUIET);  // as the decoder module does
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput)
        return 0;
    const sonari::fuzz::MemoryFile file(data, size);
    sonari::FfmpegDecoder source;
    if (!source.Open(file.Path()).empty())
        return 0;
    sonari::fuzz::Check(source.LengthMs() > 0, "an open file has a length");
    std::vector<std::int16_t> chunk;
    std::size_t frames = 0;
    while (frames < kMaxFrames && source.Decode(chunk)) {
        sonari::fuzz::Check(chunk.size() % 2 == 0, "whole stereo frames");
        sonari::fuzz::Check(chunk.size() / 2 <= kMaxChunkFrames, "a chunk within the frame bound");
        frames += chunk.size() / 2;
    }
    return 0;
}
