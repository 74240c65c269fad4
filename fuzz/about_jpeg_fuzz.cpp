// The about picture's JPEG decoder: any input is refused with an error or
// decoded into an opaque picture within the bounds, and decoding the same
// bytes again gives the same picture (nothing read from uninitialised
// memory).

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/jpeg_picture.h"
#include "fuzz_files.h"

namespace {
constexpr std::size_t kMaxInput = 1 << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sonari::fuzz::Check;
    if (size > kMaxInput)
        return 0;
    const std::span<const std::uint8_t> bytes(data, size);
    QImage picture;
    try {
        picture = sonari::DecodeJpeg(bytes);
    } catch (const sonari::JpegError&) {
        return 0;
    }
    Check(!picture.isNull(), "decoded picture is null");
    Check(picture.format() == QImage::Format_RGB32, "decoded picture is not RGB32");
    Check(picture.width() <= sonari::kMaxJpegSide && picture.height() <= sonari::kMaxJpegSide &&
              std::int64_t{picture.width()} * picture.height() <= sonari::kMaxJpegPixels,
          "decoded picture beyond the bounds");
    Check(sonari::DecodeJpeg(bytes) == picture, "a second decoding differs");
    return 0;
}
