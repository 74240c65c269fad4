#include "platform/media/ffmpeg_decoder.h"

#include "platform/media/format_sniff.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace sonari {
namespace {

// Probes below this score are guesses (FFmpeg's "misdetection possible"):
// random bytes can look like a few MPEG audio frames.
constexpr int kMinProbeScore = AVPROBE_SCORE_MAX / 4;
// Corrupt packets in a row before a stream counts as ended.
constexpr int kMaxBadPackets = 200;
// How far before a seek target decoding starts (output frames, 0.25 s).
constexpr std::int64_t kSeekPreroll = FfmpegDecoder::kRate / 4;
// Output of one decoded frame, at most (about 24 s). Real frames give a few
// thousand; a header that makes one frame resample to more is hostile, and
// the frame is dropped rather than allocated.
constexpr std::int64_t kMaxFrameOutput = 1 << 20;
// The most channels the resampler takes in.
constexpr int kMaxChannels = 64;

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

}  // namespace

FfmpegDecoder::~FfmpegDecoder() {
    Close();
}

void FfmpegDecoder::Close() {
    swr_free(&m_swr);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
    m_stream = -1;
    m_lengthMs = 0;
    m_startTs = 0;
    m_stampLead = 0;
    m_inputEnded = false;
    m_drainSent = false;
    m_swrFlushed = false;
    m_firstChunk.clear();
}

std::string FfmpegDecoder::Open(const std::string& path) {
    Close();
    namespace fs = std::filesystem;
    m_name = fs::path(path).filename().string();
    const std::string name = Quoted(m_name);
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (path.empty() || !fs::exists(st))
        return "The file " + name + " does not exist.";
    if (fs::is_directory(st))
        return name + " is a folder, not an audio file.";
    if (!fs::is_regular_file(st))
        return name + " is not a regular file.";
    if (fs::file_size(path, ec) == 0 && !ec)
        return "The file " + name + " is empty.";

    // A file whose first bytes name its format goes straight to that
    // demuxer; should that fail, FFmpeg's own probe has the last word.
    const std::string sniffed = SniffDemuxer(path);
    if (const AVInputFormat* demuxer =
            sniffed.empty() ? nullptr : av_find_input_format(sniffed.c_str())) {
        if (OpenStream(path, demuxer).empty())
            return {};
        Close();
    }
    return OpenStream(path, nullptr);
}

std::string FfmpegDecoder::OpenStream(const std::string& path, const AVInputFormat* demuxer) {
    const std::string name = Quoted(m_name);
    std::string unsupported = "The file " + name + " is not an audio file of a supported format.";
    const int rc = avformat_open_input(&m_format, path.c_str(), demuxer, nullptr);
    if (rc == AVERROR(EACCES) || rc == AVERROR(EISDIR) || rc == AVERROR(EIO)) {
        return "The file " + name + " cannot be read: " + std::strerror(AVUNERROR(rc)) + ".";
    }
    if (rc < 0)
        return unsupported;
    // A demuxer chosen from the file's own header needs no probe score.
    if ((!demuxer && m_format->probe_score < kMinProbeScore) ||
        avformat_find_stream_info(m_format, nullptr) < 0) {
        Close();
        return unsupported;
    }
    const AVCodec* decoder = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (m_stream < 0) {
        Close();
        return m_stream == AVERROR_DECODER_NOT_FOUND
                   ? "The audio format of " + name + " is not supported."
                   : "The file " + name + " holds no audio.";
    }
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        if (static_cast<int>(i) != m_stream)
            m_format->streams[i]->discard = AVDISCARD_ALL;
    }
    AVStream* stream = m_format->streams[m_stream];
    // Rates far outside real audio make the resampler's set-up and output
    // explode (a 1 Hz header turns each byte into 44100 frames).
    if (const int rate = stream->codecpar->sample_rate; !IsPlayableRate(rate)) {
        Close();
        return "The file " + name + " has a sample rate of " + std::to_string(rate) +
               " Hz; only sample rates from " + std::to_string(kMinRate) + " to " +
               std::to_string(kMaxRate) + " Hz are played.";
    }
    // The resampler mixes at most this many channels down to two.
    if (const int channels = stream->codecpar->ch_layout.nb_channels; channels > kMaxChannels) {
        Close();
        return "The file " + name + " has " + std::to_string(channels) +
               " channels; only files with up to " + std::to_string(kMaxChannels) +
               " channels are played.";
    }
    m_codec = avcodec_alloc_context3(decoder);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_codec || !m_frame || !m_packet ||
        avcodec_parameters_to_context(m_codec, stream->codecpar) < 0 ||
        avcodec_open2(m_codec, decoder, nullptr) < 0) {
        Close();
        return "The audio format of " + name + " is not supported.";
    }

    // Position 0 is the stream's start time (an MP3 encoder delay moves it
    // past 0); the length is measured from there.
    m_startTs = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        const std::int64_t start = std::max<std::int64_t>(m_startTs, 0);
        m_lengthMs = av_rescale_q(stream->duration - start, stream->time_base, AVRational{1, 1000});
    } else if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0) {
        m_lengthMs = av_rescale(m_format->duration, 1000, AV_TIME_BASE);
    } else {
        Close();
        return "The length of " + name + " cannot be determined.";
    }

    // The first audio decides whether the file plays at all.
    if (m_lengthMs <= 0 || !NextFrame()) {
        Close();
        return "The file " + name + " holds no playable audio.";
    }
    if (!SetUpResampler()) {
        Close();
        return "The audio format of " + name + " is not supported.";
    }
    Convert(m_firstChunk, 0);
    const int firstSamples = m_frame->nb_samples;
    // Some decoders hold frames back (WMA) or shorten the first one (MP3
    // encoder delay) without moving the time stamps: the second frame's
    // stamp minus what came before it says how far the stamps run ahead
    // of the sound.
    if (NextFrame()) {
        if (m_frame->best_effort_timestamp != AV_NOPTS_VALUE) {
            m_stampLead = av_rescale_q(m_frame->best_effort_timestamp - m_startTs,
                                       stream->time_base, AVRational{1, m_frame->sample_rate}) -
                          firstSamples;
        }
        std::vector<std::int16_t> second;
        Convert(second, 0);
        m_firstChunk.insert(m_firstChunk.end(), second.begin(), second.end());
    }
    return {};
}

bool FfmpegDecoder::SetUpResampler() {
    swr_free(&m_swr);
    // A decoder may report another rate than the header did.
    if (!IsPlayableRate(m_frame->sample_rate))
        return false;
    AVChannelLayout in{};
    // WMA streams often carry no layout: take the default for the count.
    if (m_frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC ||
        m_frame->ch_layout.nb_channels <= 0) {
        av_channel_layout_default(&in, std::max(m_frame->ch_layout.nb_channels, 1));
    } else if (av_channel_layout_copy(&in, &m_frame->ch_layout) < 0) {
        return false;
    }
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    const int rc = swr_alloc_set_opts2(&m_swr, &out, AV_SAMPLE_FMT_S16, kRate, &in,
                                       static_cast<AVSampleFormat>(m_frame->format),
                                       m_frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    if (rc < 0 || swr_init(m_swr) < 0) {
        swr_free(&m_swr);
        return false;
    }
    m_inRate = m_frame->sample_rate;
    m_inFormat = m_frame->format;
    m_inChannels = m_frame->ch_layout.nb_channels;
    return true;
}

bool FfmpegDecoder::NextFrame() {
    int badPackets = 0;
    for (;;) {
        int rc = avcodec_receive_frame(m_codec, m_frame);
        if (rc == 0) {
            if (m_frame->nb_samples <= 0 || m_frame->sample_rate <= 0)
                continue;
            return true;
        }
        if (rc == AVERROR_EOF)
            return false;
        if (rc != AVERROR(EAGAIN) && ++badPackets > kMaxBadPackets)
            return false;
        if (m_inputEnded) {
            if (m_drainSent)
                return false;
            m_drainSent = true;
            avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        rc = av_read_frame(m_format, m_packet);
        if (rc < 0) {
            m_inputEnded = true;
            continue;
        }
        if (m_packet->stream_index == m_stream) {
            rc = avcodec_send_packet(m_codec, m_packet);
            // A corrupt packet is skipped; too many in a row end the stream.
            if (rc < 0 && rc != AVERROR(EAGAIN)) {
                if (++badPackets > kMaxBadPackets) {
                    av_packet_unref(m_packet);
                    return false;
                }
            } else {
                badPackets = 0;
            }
        }
        av_packet_unref(m_packet);
    }
}

void FfmpegDecoder::Convert(std::vector<std::int16_t>& out, int skip) {
    out.clear();
    if (!m_swr || m_frame->sample_rate != m_inRate || m_frame->format != m_inFormat ||
        m_frame->ch_layout.nb_channels != m_inChannels) {
        if (!SetUpResampler())
            return;
    }
    const int channels = m_frame->ch_layout.nb_channels;
    const auto format = static_cast<AVSampleFormat>(m_frame->format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int step = av_get_bytes_per_sample(format) * (planar ? 1 : channels);
    skip = std::clamp(skip, 0, m_frame->nb_samples);
    m_planes.assign(static_cast<std::size_t>(planar ? channels : 1), nullptr);
    for (std::size_t i = 0; i < m_planes.size(); ++i) {
        m_planes[i] = m_frame->extended_data[i] + static_cast<std::ptrdiff_t>(skip) * step;
    }
    const int inSamples = m_frame->nb_samples - skip;
    const int room = swr_get_out_samples(m_swr, inSamples);
    if (room <= 0 || room > kMaxFrameOutput)
        return;
    out.resize(static_cast<std::size_t>(room) * kChannels);
    auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
    const int got = swr_convert(m_swr, &dst, room, m_planes.data(), inSamples);
    out.resize(static_cast<std::size_t>(std::max(got, 0)) * kChannels);
}

bool FfmpegDecoder::Decode(std::vector<std::int16_t>& out) {
    out.clear();
    if (!m_format)
        return false;
    if (!m_firstChunk.empty()) {
        out.swap(m_firstChunk);
        m_firstChunk.clear();
        return true;
    }
    while (NextFrame()) {
        Convert(out, 0);
        if (!out.empty())
            return true;
    }
    // What the resampler still holds is the last piece of the track.
    if (m_swr && !m_swrFlushed) {
        m_swrFlushed = true;
        const int room = swr_get_out_samples(m_swr, 0);
        if (room > 0) {
            out.resize(static_cast<std::size_t>(room) * kChannels);
            auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
            const int got = swr_convert(m_swr, &dst, room, nullptr, 0);
            out.resize(static_cast<std::size_t>(std::max(got, 0)) * kChannels);
            if (!out.empty())
                return true;
        }
    }
    return false;
}

std::string FfmpegDecoder::SeekToFrame(std::int64_t frame) {
    if (!m_format)
        return "No file is open.";
    AVStream* stream = m_format->streams[m_stream];
    // Aim early: the first frames after a seek may be incomplete (MP3's
    // bit reservoir) or held back by the decoder; they are dropped below.
    const std::int64_t aim = std::max<std::int64_t>(frame - kSeekPreroll, 0);
    const std::int64_t ts = m_startTs + av_rescale_q(aim, AVRational{1, kRate}, stream->time_base);
    if (av_seek_frame(m_format, m_stream, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(m_format, m_stream, ts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0) {
        return "Cannot seek in the file " + Quoted(m_name) + ".";
    }
    avcodec_flush_buffers(m_codec);
    swr_free(&m_swr);
    m_inputEnded = false;
    m_drainSent = false;
    m_swrFlushed = false;
    m_firstChunk.clear();

    // Seeks land on a key point at or before the target; decode forward
    // and drop what lies before it, so the position is exact.
    while (NextFrame()) {
        const std::int64_t pts = m_frame->best_effort_timestamp;
        int skip = 0;
        if (pts != AV_NOPTS_VALUE) {
            const AVRational inRate{1, m_frame->sample_rate};
            const std::int64_t start =
                av_rescale_q(pts - m_startTs, stream->time_base, inRate) - m_stampLead;
            const std::int64_t target = av_rescale(frame, m_frame->sample_rate, kRate);
            if (start + m_frame->nb_samples <= target)
                continue;
            skip = static_cast<int>(std::max<std::int64_t>(target - start, 0));
        }
        Convert(m_firstChunk, skip);
        if (!m_firstChunk.empty())
            break;
    }
    return {};
}

}  // namespace sonari
