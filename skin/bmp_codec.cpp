/*
 * Reads and writes Windows BMP files using little-endian field helpers. ReadBmpHeader checks the
 * magic, the header size, the dimensions, the bit depth, the pixel offset and the compression
 * against the file's real length. DecodeBmp runs that check first and only then passes the bytes
 * to Qt's BMP reader. EncodeBmp writes a 54-byte header followed by bottom-up BGR rows padded to
 * four bytes.
 */
#include "skin/bmp_codec.h"

#include <cstring>
#include <stdexcept>

namespace sonari {
namespace {

constexpr char kInvalidBitmap[] = "Bitmap image is not valid.";

// Little-endian read. The caller must make sure that at + 4 does not exceed bytes.size().
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return std::uint16_t(p[0] | (p[1] << 8));
}

void PutU32(QByteArray& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.append(char((value >> (8 * i)) & 0xFF));
    }
}

void PutU16(QByteArray& out, std::uint16_t value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

[[noreturn]] void Invalid() {
    throw std::runtime_error(kInvalidBitmap);
}

}  // namespace

std::optional<std::uint32_t> BmpFileSize(std::string_view bytes) {
    // Only the 14-byte file header is needed, since the size field sits at offset 2.
    if (bytes.size() < std::size_t(kBmpFileHeaderSize) || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    return ReadU32(bytes, 2);
}

BmpHeader ReadBmpHeader(std::string_view file) {
    // File header (14) + the smallest info header (12).
    if (file.size() < std::size_t{kBmpFileHeaderSize} + 12 || file[0] != 'B' || file[1] != 'M') {
        Invalid();
    }
    const std::uint32_t offBits = ReadU32(file, 10);
    const std::uint32_t headerSize = ReadU32(file, 14);
    // 12 is the core header. Any size from 40 up to 124 is taken as one of the extended info
    // headers.
    if (headerSize != 12 && (headerSize < 40 || headerSize > 124)) {
        Invalid();
    }
    // The whole info header must lie in the file before any of its fields are read; with 40 or
    // more bytes this covers offsets 18 to 33.
    if (kBmpFileHeaderSize + std::uint64_t(headerSize) > file.size()) {
        Invalid();
    }
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = ReadU16(file, 18);
        // In the core header the height is a signed 16-bit field; a negative height means the rows
        // run top-down.
        height = std::int16_t(ReadU16(file, 20));
        bitsPerPixel = ReadU16(file, 24);
    } else {
        width = std::int32_t(ReadU32(file, 18));
        height = std::int32_t(ReadU32(file, 22));
        bitsPerPixel = ReadU16(file, 28);
        compression = ReadU32(file, 30);
    }
    const std::int64_t rows = height < 0 ? -height : height;
    // The row count is the height's magnitude, so top-down files pass. Zero or negative widths and
    // any side above 16384 are rejected.
    if (width <= 0 || rows == 0 || width > kBmpMaxSide || rows > kBmpMaxSide) {
        Invalid();
    }
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            Invalid();
    }
    // The pixel data must start after both headers and no later than the end of the file.
    if (offBits > file.size() || offBits < kBmpFileHeaderSize + headerSize) {
        Invalid();
    }
    const std::uint64_t pixelBytes = file.size() - offBits;
    // Compression 0 is plain RGB and 3 is bit fields; both store whole rows.
    if (compression == 0 || compression == 3) {
        // Uncompressed rows, padded to 4 bytes, must all lie inside the file.
        const std::uint64_t stride = ((std::uint64_t(width) * bitsPerPixel + 31) / 32) * 4;
        if (stride * std::uint64_t(rows) > pixelBytes) {
            Invalid();
        }
    } else if (compression == 1 || compression == 2) {
        // Run-length data: two bytes expand to at most 255 pixels.
        if (std::uint64_t(width) * std::uint64_t(rows) > (pixelBytes / 2 + 1) * 255) {
            Invalid();
        }
    } else {
        Invalid();
    }

    // The height returned is the row count, with the top-down sign dropped.
    return {int(width), int(rows), bitsPerPixel};
}

DecodedBmp DecodeBmp(std::string_view file) {
    // The header check runs first, so Qt's reader only ever sees files whose stated size fits
    // their bytes.
    const BmpHeader header = ReadBmpHeader(file);
    DecodedBmp decoded;
    if (!decoded.image.loadFromData(reinterpret_cast<const uchar*>(file.data()),
                                    qsizetype(file.size()), "BMP") ||
        decoded.image.isNull()) {
        Invalid();
    }
    // The depth comes from the file header, not from the QImage format that Qt picked.
    decoded.bitsPerPixel = header.bitsPerPixel;
    return decoded;
}

QByteArray EncodeBmp(const QImage& image, int bitsPerPixel) {
    // A null image yields an empty array with no header at all.
    if (image.isNull()) {
        return {};
    }
    if (bitsPerPixel != 24 && bitsPerPixel != 32) {
        throw std::invalid_argument("BMP bit depth must be 24 or 32");
    }
    // After conversion to RGB32, each scanline can be read as an array of QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const int bytesPerPixel = bitsPerPixel / 8;
    // At width 57 and 24 bits: (1368 + 31) / 32 = 43 words, so 172 bytes per row, which is 171
    // pixel bytes plus 1 pad byte.
    const int stride = ((width * bitsPerPixel + 31) / 32) * 4;
    const std::uint32_t imageSize = std::uint32_t(stride) * std::uint32_t(height);
    const std::uint32_t offBits = kBmpFileHeaderSize + kBmpInfoHeaderSize;

    QByteArray out;
    out.reserve(qsizetype(offBits) + qsizetype(imageSize));
    out.append("BM", 2);
    PutU32(out, offBits + imageSize);
    PutU32(out, 0);  // reserved
    PutU32(out, offBits);
    PutU32(out, kBmpInfoHeaderSize);
    PutU32(out, std::uint32_t(width));
    PutU32(out, std::uint32_t(height));  // positive: bottom-up
    PutU16(out, 1);                      // planes
    PutU16(out, std::uint16_t(bitsPerPixel));
    PutU32(out, 0);  // BI_RGB
    PutU32(out, imageSize);
    PutU32(out, 0);  // pixels per metre, x
    PutU32(out, 0);  // pixels per metre, y
    PutU32(out, 0);  // colours used
    PutU32(out, 0);  // important colours

    const qsizetype pixelStart = out.size();
    out.resize(pixelStart + imageSize);
    // The pixel area is zeroed first, so row padding and the fourth byte of each 32-bit pixel come
    // out as 0.
    std::memset(out.data() + pixelStart, 0, imageSize);
    for (int y = 0; y < height; ++y) {
        // The file's first row is the image's last row, because the positive height marks the file
        // as bottom-up.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(height - 1 - y));
        auto* dst = reinterpret_cast<unsigned char*>(out.data() + pixelStart) +
                    std::size_t(y) * std::size_t(stride);
        for (int x = 0; x < width; ++x) {
            // BMP stores each pixel as blue, green, red.
            dst[0] = uchar(qBlue(line[x]));
            dst[1] = uchar(qGreen(line[x]));
            dst[2] = uchar(qRed(line[x]));
            dst += bytesPerPixel;  // a 32-bit pixel's fourth byte stays 0
        }
    }
    return out;
}

}  // namespace sonari
