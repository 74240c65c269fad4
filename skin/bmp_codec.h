#pragma once
// Windows BMP files as the bitmap stores carry them. Decoding checks the
// headers against the bytes at hand before Qt's BMP reader allocates
// anything, so a lying header cannot make us allocate without bound;
// encoding writes the uncompressed bottom-up 24- or 32-bit files the stores
// hold (pixel data right after the 54 header bytes).

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sonari {

inline constexpr int kBmpFileHeaderSize = 14;
inline constexpr int kBmpInfoHeaderSize = 40;
// Largest width or height we accept; far above any skin bitmap.
inline constexpr int kBmpMaxSide = 16384;

// The file-size field of the file header at the start of `bytes`, or nothing
// when fewer than 14 bytes are there or they do not start with "BM".
std::optional<std::uint32_t> BmpFileSize(std::string_view bytes);

// What the headers of a BMP file say, once they are checked against its bytes.
struct BmpHeader {
    int width = 0;
    int height = 0;  // rows, whichever way they run
    int bitsPerPixel = 0;
};

// Checks the headers of one whole BMP file as DecodeBmp does, without
// decoding the pixels. Throws as DecodeBmp does.
BmpHeader ReadBmpHeader(std::string_view file);

struct DecodedBmp {
    QImage image;
    int bitsPerPixel = 0;
};

// Decodes one whole BMP file. Throws std::runtime_error("Bitmap image is not
// valid.") when the headers are wrong or the pixels do not fit the file.
DecodedBmp DecodeBmp(std::string_view file);

// An uncompressed bottom-up BMP file of `image`; `bitsPerPixel` is 24 or 32
// (the fourth byte of a 32-bit pixel is written as 0, as the stores have it).
QByteArray EncodeBmp(const QImage& image, int bitsPerPixel);

}  // namespace sonari
