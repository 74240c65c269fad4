// One BMP file as the bitmap stores carry it: decoding must refuse or read
// it within bounds, and a decoded picture written again must read back the
// same.

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "fuzz_files.h"
#include "skin/bmp_codec.h"

namespace {
constexpr std::size_t kMaxInput = 1 << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sonari::fuzz::Check;
    if (size > kMaxInput)
        return 0;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    sonari::DecodedBmp decoded;
    try {
        decoded = sonari::DecodeBmp(file);
    } catch (const std::runtime_error&) {
        return 0;
    }
    Check(!decoded.image.isNull(), "decoded picture is null");
    Check(decoded.image.width() <= sonari::kBmpMaxSide &&
              decoded.image.height() <= sonari::kBmpMaxSide,
          "decoded picture beyond the side limit");
    const QImage expected = decoded.image.convertToFormat(QImage::Format_RGB32);
    for (int bits : {24, 32}) {
        const QByteArray again = sonari::EncodeBmp(decoded.image, bits);
        const sonari::DecodedBmp back =
            sonari::DecodeBmp(std::string_view(again.constData(), std::size_t(again.size())));
        Check(back.bitsPerPixel == bits, "bit depth after encoding");
        Check(back.image.convertToFormat(QImage::Format_RGB32) == expected,
              "picture differs after encoding and decoding");
    }
    return 0;
}
