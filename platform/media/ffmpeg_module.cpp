// The decoder module's entry point (libsonari_ffmpeg.so).

#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

#include "platform/media/ffmpeg_decoder.h"

extern "C" __attribute__((visibility("default"))) sonari::AudioDecoder* SONARI_DECODER_ENTRY() {
    static std::once_flag quiet;
    // Our own error texts say what went wrong; FFmpeg's console chatter
    // about bad files would only be noise.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    return new sonari::FfmpegDecoder();
}
