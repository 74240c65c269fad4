#pragma once
// The about box's JPEG picture, decoded with libjpeg. Only whole, sound
// pictures of sensible size come back; everything else is a readable error,
// never a partial grey picture and never a crash.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace sonari {

class JpegError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Bounds of what is decoded at all: the data, each side, the pixel count and
// the scans of a progressive picture (each scan is a pass over the data).
inline constexpr std::size_t kMaxJpegBytes = std::size_t{16} * 1024 * 1024;
inline constexpr int kMaxJpegSide = 4096;
inline constexpr std::int64_t kMaxJpegPixels = std::int64_t{4} * 1024 * 1024;
inline constexpr int kMaxJpegScans = 100;

// Decodes a baseline or progressive JPEG, greyscale or colour, into an
// opaque RGB32 image. Throws JpegError (message in the interface's
// language) for corrupt or truncated data, data beyond the bounds, or a
// colour space that cannot be shown.
QImage DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace sonari
