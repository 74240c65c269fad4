// The about picture's decoder: sound pictures of every kind we may meet,
// and every broken one an error with a readable message, never a partial
// picture.
#include "app/jpeg_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <span>

#include "resources/about_picture.h"

namespace sonari {
namespace {

// Views the array's storage as bytes without copying. The span is valid only while that QByteArray
// lives unchanged, which holds here because every caller passes a named array that outlives the
// DecodeJpeg call.
std::span<const std::uint8_t> Bytes(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

// Builds a 64 by 40 gradient. Red grows by 4 per column, so x = 63 gives 252. Green grows by 6 per
// row, so y = 39 gives 234. Blue stays at 128. Every channel stays within 0..255, and neighbouring
// pixels differ, so the decoder has detail to reproduce.
QImage Sample(QImage::Format format) {
    QImage img(64, 40, format);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, QColor(x * 4, y * 6, 128));
    return img;
}

// Uses Qt's own JPEG writer at quality 95. When progressive is true the scans are written
// progressively instead of as one baseline scan. A failed write is recorded as a test failure, but
// whatever bytes were written are still returned.
QByteArray Encode(const QImage& img, bool progressive) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(img)) << writer.errorString().toStdString();
    return data;
}

// Largest channel difference between two same-sized pictures.
int MaxDifference(const QImage& a, const QImage& b) {
    // Only red, green and blue are compared; alpha is ignored. The loops run over a's size, so b
    // must be at least as large.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
        }
    return worst;
}

TEST(DecodeJpeg, SoundPicturesDecodeWhole) {
    // Each case is decoded twice from the same bytes, once by DecodeJpeg and once by Qt's reader.
    // The encoder's loss therefore cancels out, and only the gap between the two decoders is
    // measured, up to 2 per channel. The greyscale file must also come back as RGB32.
    const std::pair<const char*, QByteArray> cases[] = {
        {"colour", Encode(Sample(QImage::Format_RGB32), false)},
        {"progressive", Encode(Sample(QImage::Format_RGB32), true)},
        {"greyscale",
         Encode(Sample(QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8), false)},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        const QImage decoded = DecodeJpeg(Bytes(data));
        // ASSERT ends this case before MaxDifference reads pixels that a wrongly sized result
        // would not have.
        ASSERT_EQ(decoded.size(), QSize(64, 40));
        EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
        const QImage reference =
            QImage::fromData(data, "JPG").convertToFormat(QImage::Format_RGB32);
        EXPECT_LE(MaxDifference(decoded, reference), 2);
    }
}

TEST(DecodeJpeg, TheBuiltInAboutPictureDecodes) {
    const QByteArray data = AboutPictureBytes();
    // Stops before decoding if the embedded picture bytes are empty.
    ASSERT_FALSE(data.isEmpty());
    const QImage decoded = DecodeJpeg(Bytes(data));
    EXPECT_EQ(decoded.size(), QSize(729, 425));
    // A light picture: the credits are written over it in dark text.
    EXPECT_GT(qGray(decoded.pixel(240, 150)), 200);
}

// Patches the first frame header's height and width.
QByteArray WithSize(QByteArray data, int width, int height) {
    // Looks for the first baseline frame marker (FF C0). Its segment holds a 2-byte length and a
    // 1-byte precision, then the big-endian height and width, hence offsets 5 to 8. For example,
    // 60000 becomes 0xEA, 0x60. Only these bytes change, so the file keeps its length and its scan
    // data still matches the real 64 by 40 picture. This works only on baseline files; a
    // progressive file has a different marker and the search fails.
    const qsizetype sof = data.indexOf("\xFF\xC0");
    EXPECT_GT(sof, 0);
    data[sof + 5] = static_cast<char>(height >> 8);
    data[sof + 6] = static_cast<char>(height & 0xFF);
    data[sof + 7] = static_cast<char>(width >> 8);
    data[sof + 8] = static_cast<char>(width & 0xFF);
    return data;
}

TEST(DecodeJpeg, BrokenOrAbsurdDataIsAReadableError) {
    const QByteArray good = Encode(Sample(QImage::Format_RGB32), false);
    // Truncations: two bytes only, everything before the start-of-scan marker (FF DA), half the
    // file, and all but the last two bytes, which are the end marker. WithSize gives the dimension
    // cases: 4000 by 4000 is 16 million pixels. The last case pads the good file with
    // kMaxJpegBytes zero bytes, so the total exceeds that bound by the picture's own size.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"not a picture", QByteArray("GIF89a, or anything else")},
        {"only the start marker", good.left(2)},
        {"cut in the header", good.left(good.indexOf("\xFF\xDA"))},
        {"cut in the picture data", good.left(good.size() / 2)},
        {"no end marker", good.left(good.size() - 2)},
        {"absurd width", WithSize(good, 60000, 40)},
        {"absurd pixel count", WithSize(good, 4000, 4000)},
        {"zero height", WithSize(good, 64, 0)},
        {"beyond the data bound", good + QByteArray(static_cast<qsizetype>(kMaxJpegBytes), '\0')},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        // Each case must throw JpegError; any other exception type escapes the catch and fails the
        // test. rfind at position 0 returns 0 only when the message begins with the fixed prefix.
        // The size check then requires a reason after that prefix.
        try {
            DecodeJpeg(Bytes(data));
            ADD_FAILURE() << "decoded";
        } catch (const JpegError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("图片无法解码：", 0), 0u) << e.what();
            EXPECT_GT(std::string(e.what()).size(), std::string("图片无法解码：").size());
        }
    }
}

}  // namespace
}  // namespace sonari
