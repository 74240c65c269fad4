#include "platform/media/format_sniff.h"

#include <array>
#include <cstring>
#include <fstream>

namespace sonari {
namespace {

constexpr std::size_t kHeadBytes = 4096;
// An ID3v2 tag may hold pictures; past this the file is left to FFmpeg.
constexpr long long kMaxTagBytes = 16 << 20;

std::string ReadAt(std::ifstream& in, long long offset, std::size_t size) {
    std::string bytes(size, '\0');
    in.clear();
    in.seekg(offset);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Size in bytes of the MPEG audio frame whose header starts at `h`, or 0
// when the four bytes are no valid header.
int MpegFrameSize(const unsigned char* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return 0;
    const int version = (h[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    static constexpr int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // 2, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // 2, II/III
    };
    static constexpr int kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
    const int bitrate = kBitrates[table][bitrateIndex] * 1000;
    const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    if (layer == 3)
        return (12 * bitrate / rate + padding) * 4;
    const int perFrame = (layer == 1 && !mpeg1) ? 72 : 144;
    return perFrame * bitrate / rate + padding;
}

bool StartsWith(const std::string& bytes, const void* prefix, std::size_t size) {
    return bytes.size() >= size && std::memcmp(bytes.data(), prefix, size) == 0;
}

}  // namespace

std::string SniffDemuxer(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    const std::string head = ReadAt(in, 0, kHeadBytes);
    const auto* u = reinterpret_cast<const unsigned char*>(head.data());

    if (head.size() >= 12 && std::memcmp(u, "RIFF", 4) == 0 && std::memcmp(u + 8, "WAVE", 4) == 0)
        return "wav";
    static constexpr unsigned char kAsfGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                                   0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
    if (StartsWith(head, kAsfGuid, sizeof kAsfGuid))
        return "asf";

    if (head.size() >= 10 && std::memcmp(u, "ID3", 3) == 0 && u[3] != 0xFF && u[4] != 0xFF &&
        ((u[6] | u[7] | u[8] | u[9]) & 0x80) == 0) {
        // A tag, then the first frame right after it (size is syncsafe).
        long long end = 10 + ((u[6] << 21) | (u[7] << 14) | (u[8] << 7) | u[9]);
        if (u[5] & 0x10)
            end += 10;  // footer
        if (end > kMaxTagBytes)
            return {};
        const std::string frame = ReadAt(in, end, 4);
        return frame.size() == 4 &&
                       MpegFrameSize(reinterpret_cast<const unsigned char*>(frame.data())) > 0
                   ? "mp3"
                   : std::string();
    }

    // No tag: two frames back to back, so stray sync bytes do not count.
    if (head.size() >= 4) {
        const int first = MpegFrameSize(u);
        if (first > 0 && static_cast<std::size_t>(first) + 4 <= head.size() &&
            MpegFrameSize(u + first) > 0) {
            return "mp3";
        }
    }
    return {};
}

}  // namespace sonari
