#pragma once
// One audio file decoded with FFmpeg and resampled to the output format
// (44100 Hz, stereo, signed 16-bit, interleaved). Not thread-safe: the
// device uses it from one thread at a time (the UI thread while the decode
// thread is parked, otherwise the decode thread).

#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVInputFormat;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace sonari {

class AudioSource {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    // Input sample rates played: from the lowest telephone-grade rates up to
    // the highest studio rates. Anything else is refused at open.
    static constexpr int kMinRate = 4000;
    static constexpr int kMaxRate = 768000;
    static bool IsPlayableRate(int rate) { return rate >= kMinRate && rate <= kMaxRate; }

    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Opens and probes `path` (closing what was open) and decodes up to the
    // first audio, so a file without playable audio fails here. Returns an
    // error text for the user, empty on success.
    std::string Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_format != nullptr; }

    std::int64_t LengthMs() const { return m_lengthMs; }

    // Moves to output frame `frame` exactly: seeks backward to a key point,
    // then drops decoded samples up to the target. Returns an error text.
    std::string SeekToFrame(std::int64_t frame);

    // Replaces `out` with the next decoded frames (interleaved). Returns
    // false at the end of the stream (`out` then empty).
    bool Decode(std::vector<std::int16_t>& out);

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
