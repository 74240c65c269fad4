#pragma once
// One audio file decoded with FFmpeg and resampled to the output format.
// Built into the decoder module; the fuzz target and the decode benchmark
// link it directly.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/audio_decoder.h"

struct AVFormatContext;
struct AVInputFormat;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace sonari {

class FfmpegDecoder final : public AudioDecoder {
  public:
    FfmpegDecoder() = default;
    ~FfmpegDecoder() override;

    std::string Open(const std::string& path) override;
    void Close() override;
    bool IsOpen() const override { return m_format != nullptr; }
    std::int64_t LengthMs() const override { return m_lengthMs; }
    // Seeks backward to a key point, then drops decoded samples up to the
    // target.
    std::string SeekToFrame(std::int64_t frame) override;
    bool Decode(std::vector<std::int16_t>& out) override;

  private:
    // Opens with `demuxer` (FFmpeg probes when it is null) and reads up to the
    // first audio; an error text or empty.
    std::string OpenStream(const std::string& path, const AVInputFormat* demuxer);
    // Decodes packets until the decoder hands out a frame; false at the end.
    bool NextFrame();
    // Resamples m_frame (skipping its first `skip` input samples) into `out`.
    void Convert(std::vector<std::int16_t>& out, int skip);
    bool SetUpResampler();

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwrContext* m_swr = nullptr;
    int m_stream = -1;
    std::int64_t m_lengthMs = 0;
    std::int64_t m_startTs = 0;  // stream time of position 0, in stream units
    // How many input samples the decoder's time stamps run ahead of its sound.
    std::int64_t m_stampLead = 0;
    bool m_inputEnded = false;  // the demuxer reached its end
    bool m_drainSent = false;   // the decoder was told so
    bool m_swrFlushed = false;  // the resampler's tail was taken
    int m_inRate = 0;           // input the resampler is set up for
    int m_inFormat = -1;
    int m_inChannels = 0;
    std::vector<const std::uint8_t*> m_planes;
    // Output frames decoded at open, handed out first.
    std::vector<std::int16_t> m_firstChunk;
    std::string m_name;  // file name, for error texts
};

}  // namespace sonari
