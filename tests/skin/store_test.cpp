// The bitmap store: lookup, change notices and the binary stream both ways.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <optional>
#include <string>

#include "skin/bmp_codec.h"
#include "skin/vs_clip_rect.h"
#include "skin/vs_composer.h"

namespace sonari {
namespace {

// Builds an RGB32 image whose pixels depend on x, y and seed, so two images of equal size but
// different seeds compare unequal; red is (seed + 7x) & 0xFF, e.g. seed 5 at x 2 gives 19.
QImage Picture(int width, int height, QRgb seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(int(seed + x * 7) & 0xFF, (y * 13) & 0xFF, (x ^ y) & 0xFF));
        }
    }
    return image;
}

// Little-endian, the order in which the store's header and name lengths are read: Le32(5) is the
// bytes 05 00 00 00.
std::string Le32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
        s.push_back(char((v >> (8 * i)) & 0xFF));
    }
    return s;
}

std::string Bytes(const QByteArray& a) {
    return std::string(a.constData(), std::size_t(a.size()));
}

// Builds one raw entry in the store's layout: a 32-bit name length, the name bytes, then flag 1
// for an empty bitmap, or flag 0 followed by the whole BMP file.
std::string Entry(const std::string& name, const QByteArray& bmp) {
    return Le32(std::uint32_t(name.size())) + name +
           (bmp.isEmpty() ? std::string(1, '\1') : '\0' + Bytes(bmp));
}

// Prefixes the entries with the magic and a count that may disagree with the number of entries
// given, which the malformed cases rely on.
std::string Store(std::int32_t count, const std::string& entries) {
    return Le32(kVsGraphicsMagic) + Le32(std::uint32_t(count)) + entries;
}

struct CountingLink {
    // notices is declared before link, so it is already zero when the lambda can first run; the
    // link is registered only once it is fully built.
    explicit CountingLink(TVsComposer& composer) : link([this] { ++notices; }) {
        composer.RegisterChanges(link);
    }
    int notices = 0;
    TVsChangeLink link;
};

// Lookups compare names without case and return the first match, so "PLAY.BMP" finds index 1, not
// the later "play.BMP" at 2; an empty name matches nothing here.
TEST(VsGraphicsTest, FindsByNameIgnoringCaseAndTakesTheFirstOfEqualNames) {
    TVsGraphics graphics;
    graphics.Add(TVsGraphic("Pause.bmp", Picture(2, 2, 1)));
    graphics.Add(TVsGraphic("Play.bmp", Picture(3, 3, 2)));
    graphics.Add(TVsGraphic("play.BMP", Picture(4, 4, 3)));
    EXPECT_EQ(graphics.IndexOf("PLAY.BMP"), 1);
    EXPECT_EQ(graphics.IndexOf("play.bmp"), 1);
    EXPECT_EQ(graphics.IndexOf("pause.bmp"), 0);
    EXPECT_EQ(graphics.IndexOf("window.bmp"), -1);
    EXPECT_EQ(graphics.IndexOf(""), -1);
    EXPECT_EQ(graphics.Find("PLAY.BMP")->Bitmap().width(), 3);
    EXPECT_EQ(graphics.Find("std-buttons.bmp"), nullptr);
}

TEST(VsGraphicsTest, RoundTripIsByteIdenticalAndKeepsPixelsNamesAndDepths) {
    TVsGraphics graphics;
    graphics.Add(TVsGraphic("vallball_1.bmp", Picture(16, 11, 5), 24));
    graphics.Add(TVsGraphic("sela-main.bmp", Picture(33, 7, 9), 32));
    graphics.Add(TVsGraphic("empty.bmp"));  // no bitmap
    // An entry with an empty name and a picture must survive the round trip too.
    graphics.Add(TVsGraphic("", Picture(1, 1, 0)));
    graphics.Add(TVsGraphic("歌词.bmp", Picture(5, 3, 4)));
    const QByteArray first = graphics.WriteToBytes();
    // The first eight bytes are the magic followed by the entry count, 5, as a little-endian
    // 32-bit value.
    ASSERT_EQ(first.left(8), QByteArray::fromHex("B6FDB20405000000"));

    TVsGraphics loaded;
    loaded.LoadFromBytes(first);
    ASSERT_EQ(loaded.Count(), 5);
    // Loading and writing again must reproduce the bytes exactly, which also checks that the
    // 24-bit and 32-bit depths are kept rather than chosen anew.
    EXPECT_EQ(loaded.WriteToBytes(), first);
    EXPECT_EQ(loaded.Item(0).Name(), "vallball_1.bmp");
    EXPECT_EQ(loaded.Item(0).BitsPerPixel(), 24);
    EXPECT_EQ(loaded.Item(1).BitsPerPixel(), 32);
    EXPECT_EQ(loaded.Item(0).Bitmap(), graphics.Item(0).Bitmap());
    EXPECT_EQ(loaded.Item(1).Bitmap(), graphics.Item(1).Bitmap());
    EXPECT_TRUE(loaded.Item(2).Empty());
    EXPECT_EQ(loaded.Item(2).Name(), "empty.bmp");
    EXPECT_EQ(loaded.Item(3).Name(), "");
    EXPECT_EQ(loaded.Item(4).Name(), "歌词.bmp");
}

// A store read in place gives what a copied one gives, decoding each picture
// only when it is first asked for, and its entries stay valid after the
// caller lets go of the bytes.
TEST(VsGraphicsTest, StoredEntriesDecodeWhenFirstAskedForAndMatchCopiedOnes) {
    TVsGraphics graphics;
    graphics.Add(TVsGraphic("vallball_1.bmp", Picture(16, 11, 5), 24));
    graphics.Add(TVsGraphic("sela-main.bmp", Picture(33, 7, 9), 32));
    graphics.Add(TVsGraphic("empty.bmp"));
    const QByteArray bytes = graphics.WriteToBytes();

    TVsGraphics copied;
    copied.LoadFromBytes(bytes);
    TVsGraphics stored;
    std::optional<TVsGraphic> kept;
    {
        // The copy lives in a buffer that dies at the closing brace, so stored and kept must not
        // depend on the caller's bytes.
        const QByteArray store(bytes.constData(), bytes.size());  // a buffer of its own
        stored.LoadFromStore(store);
        kept = stored.Item(1);
    }
    ASSERT_EQ(stored.Count(), 3);
    for (int i = 0; i < 2; ++i) {
        // Size and depth come from the BMP header without decoding, so Decoded stays false.
        EXPECT_FALSE(stored.Item(i).Decoded()) << i;
        EXPECT_EQ(stored.Item(i).Size(), copied.Item(i).Bitmap().size()) << i;
        EXPECT_EQ(stored.Item(i).BitsPerPixel(), copied.Item(i).BitsPerPixel()) << i;
    }
    EXPECT_TRUE(stored.Item(2).Empty());
    EXPECT_EQ(stored.WriteToBytes(), bytes);  // written back without decoding
    // Writing used the stored BMP bytes, so item 0 is still undecoded.
    EXPECT_FALSE(stored.Item(0).Decoded());

    // Asking for a bitmap decodes only that entry, into RGB32; item 1 stays undecoded.
    EXPECT_EQ(stored.Item(0).Bitmap(), copied.Item(0).Bitmap());
    EXPECT_EQ(stored.Item(0).Bitmap().format(), QImage::Format_RGB32);
    EXPECT_TRUE(stored.Item(0).Decoded());
    EXPECT_FALSE(stored.Item(1).Decoded());
    // kept is a copy taken before Clear, so it must still decode and give the same BMP bytes after
    // the store is emptied and its source buffer is gone.
    stored.Clear();
    EXPECT_EQ(kept->Bitmap(), copied.Item(1).Bitmap());
    EXPECT_EQ(kept->BmpFile(), copied.Item(1).BmpFile());
}

TEST(VsGraphicsTest, EntryLayoutOfEmptyBitmapAndOfBmpFile) {
    TVsGraphics graphics;
    graphics.Add(TVsGraphic("a"));
    graphics.Add(TVsGraphic("bc", Picture(3, 2, 1), 24));
    // Layout: 8 header bytes, then "a" at offset 8 taking 4 + 1 + 1 = 6 bytes, then "bc" at 14
    // taking 4 + 2 + 1 = 7, so its BMP starts at 21.
    const std::string bytes = Bytes(graphics.WriteToBytes());
    // "a": length 1, name, flag 1, nothing more.
    EXPECT_EQ(bytes.substr(8, 6), Le32(1) + "a" + '\1');
    // "bc": length 2, name, flag 0, then a 24-bit BMP of 54 + 2 rows x 12 bytes.
    EXPECT_EQ(bytes.substr(14, 7), Le32(2) + "bc" + '\0');
    const std::string bmp = bytes.substr(21);
    // A 3-pixel row at 24 bits is 9 bytes, padded to 12; two rows give 24, and with the 54 header
    // bytes that is 78, which the BMP's own size field must also state.
    ASSERT_EQ(bmp.size(), 54u + 24u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(*BmpFileSize(bmp), 78u);
}

TEST(VsGraphicsTest, LoadedBmpFilesAreWrittenBackUnchanged) {
    // A BMP written by another encoder (Qt's, with its own header fields).
    QByteArray foreign;
    QBuffer buffer(&foreign);
    buffer.open(QIODevice::WriteOnly);
    // Qt's BMP writer chooses its own header fields, so these bytes need not match what the store
    // would encode itself.
    ASSERT_TRUE(Picture(7, 5, 3).save(&buffer, "BMP"));
    const std::string store = Store(1, Entry("x.bmp", foreign));

    TVsGraphics graphics;
    // The foreign file is kept byte for byte: BmpFile and the rewritten store equal the input,
    // while the decoded pixels still match the source image.
    graphics.LoadFromBytes(store);
    EXPECT_EQ(graphics.Item(0).BmpFile(), foreign);
    EXPECT_EQ(Bytes(graphics.WriteToBytes()), store);
    EXPECT_EQ(graphics.Item(0).Bitmap(), Picture(7, 5, 3));
}

TEST(VsGraphicsTest, ZeroEntriesAreNotWrittenAndNoBlockLoadsEmpty) {
    TVsGraphics graphics;
    // A store with no entries writes nothing at all, not a header with count 0.
    EXPECT_TRUE(graphics.WriteToBytes().isEmpty());
    graphics.Add(TVsGraphic("a"));
    // Empty input loads as an empty store and drops the entry added before.
    graphics.LoadFromBytes(std::string_view());
    EXPECT_EQ(graphics.Count(), 0);
}

TEST(VsGraphicsTest, NegativeNameLengthAndNegativeCountReadAsNothing) {
    TVsGraphics graphics;
    // A name length of -5 reads as an empty name and the entry still loads; a count of -3 reads as
    // zero entries, so the trailing text is never parsed.
    graphics.LoadFromBytes(Store(1, Le32(std::uint32_t(-5)) + '\1'));
    ASSERT_EQ(graphics.Count(), 1);
    EXPECT_EQ(graphics.Item(0).Name(), "");
    graphics.LoadFromBytes(Store(-3, "trailing bytes are not read"));
    EXPECT_EQ(graphics.Count(), 0);
}

TEST(VsComposerTest, EachLoadClearWriteAndBracketNotifiesOnce) {
    // counter is declared after composer, so its link is destroyed, and unregistered, before the
    // composer goes.
    TVsComposer composer;
    CountingLink counter(composer);
    TVsGraphics& graphics = composer.Graphics();

    TVsGraphics source;
    for (int i = 0; i < 5; ++i) {
        source.Add(TVsGraphic("e" + std::to_string(i), Picture(2, 2, QRgb(i))));
    }
    const QByteArray bytes = source.WriteToBytes();

    // One notice per whole operation, not per entry: loading five entries counts once, and a write
    // counts as well.
    graphics.LoadFromBytes(bytes);
    EXPECT_EQ(counter.notices, 1);
    graphics.WriteToBytes();
    EXPECT_EQ(counter.notices, 2);
    graphics.Clear();
    EXPECT_EQ(counter.notices, 3);
    graphics.Add(TVsGraphic("a"));
    EXPECT_EQ(counter.notices, 4);

    // Nested BeginUpdate calls hold notices back until the outermost EndUpdate, which then reports
    // the Add and the Delete together, once.
    graphics.BeginUpdate();
    graphics.BeginUpdate();
    graphics.Add(TVsGraphic("b"));
    graphics.Delete(0);
    graphics.EndUpdate();
    EXPECT_EQ(counter.notices, 4);
    graphics.EndUpdate();
    EXPECT_EQ(counter.notices, 5);
    graphics.EndUpdate();  // never below 0; still reports
    EXPECT_EQ(counter.notices, 6);

    // A failed load still reports its one change.
    EXPECT_THROW(graphics.LoadFromBytes(std::string_view("nope")), std::runtime_error);
    // "nope" is four bytes that are not the magic, so the load throws, yet it still notifies once
    // and leaves the update count at 0.
    EXPECT_EQ(counter.notices, 7);
    EXPECT_EQ(graphics.UpdateCount(), 0);
}

TEST(VsComposerTest, LinksAreCalledInOrderAndUnregisteredWithTheComposer) {
    std::string order;
    // These links outlive the composer, so its end must clear their Sender.
    TVsChangeLink first([&] { order += '1'; });
    TVsChangeLink second([&] { order += '2'; });
    {
        TVsComposer composer;
        composer.RegisterChanges(first);
        composer.RegisterChanges(second);
        composer.RegisterChanges(first);  // again: no second registration
        composer.Graphics().Add(TVsGraphic("a"));
        // Calls follow registration order, and registering first again did not make it run twice.
        EXPECT_EQ(order, "12");
        {
            TVsChangeLink third([&] { order += '3'; });
            composer.RegisterChanges(third);
            EXPECT_EQ(composer.LinkCount(), 3);
        }
        // Destroying third at the end of its scope removed it from the composer.
        EXPECT_EQ(composer.LinkCount(), 2);
        EXPECT_EQ(first.Sender(), &composer);
    }
    // Once the composer is destroyed, every link it held reports no sender.
    EXPECT_EQ(first.Sender(), nullptr);
    EXPECT_EQ(second.Sender(), nullptr);
}

TEST(VsClipRectTest, ReportsOnlyRealChangesAndAssignsOnce) {
    int notices = 0;
    TVsClipRect clip;
    clip.SetOnChange([&] { ++notices; });
    // Left is already 0, so setting it again is no change and sends no notice.
    clip.SetLeft(0);
    EXPECT_EQ(notices, 0);
    clip.SetWidth(16);
    EXPECT_EQ(notices, 1);
    // Assign changes left, width and height at once yet reports a single notice.
    clip.Assign(TVsClipRect(1, 0, 71, 35));
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(clip.Rect(), QRect(1, 0, 71, 35));
    clip.SetRect(QRect(QPoint(2, 3), QPoint(9, 9)));  // inclusive corners: 8 x 7
    EXPECT_EQ(notices, 3);
    // QRect corners are inclusive: width 9 - 2 + 1 = 8, height 9 - 3 + 1 = 7.
    EXPECT_EQ(clip.Width(), 8);
    EXPECT_EQ(clip.Height(), 7);
}

// One bad input: a label for the trace, the bytes, the expected exception text, and how many
// entries the store holds after the failure.
struct MalformedCase {
    const char* what;
    std::string bytes;
    const char* message;
    int kept;
};

TEST(VsGraphicsTest, MalformedStoresFailWithAMessageAndKeepEarlierEntries) {
    // A valid 4 x 3, 24-bit BMP: rows of 12 bytes, 36 bytes of pixels, 90 bytes with the headers;
    // the variants below patch fields of its standard BMP header.
    const QByteArray good = EncodeBmp(Picture(4, 3, 1), 24);
    const std::string goodEntry = Entry("ok", good);

    QByteArray bigger = good;  // size field beyond the stream
    // Bytes 2 to 5 hold the file size, here set to 0x7FFFFFFF.
    bigger[2] = char(0xFF);
    bigger[3] = char(0xFF);
    bigger[4] = char(0xFF);
    bigger[5] = char(0x7F);
    QByteArray shorter = good;  // size field cuts the pixel rows
    // A size of 60 leaves 6 bytes after the 54 header bytes, far short of the 36 that the rows
    // need.
    shorter[2] = char(60);
    QByteArray huge = good;  // 16000 x 16000 pixels claimed in 90 bytes
    // Bytes 18 and 22 start the width and height; with their next bytes each becomes 0x3E80 =
    // 16000.
    huge[18] = char(0x80);
    huge[19] = char(0x3E);
    huge[22] = char(0x80);
    huge[23] = char(0x3E);
    QByteArray wide = good;  // beyond the side limit
    // Byte 21 is the top byte of the width, which makes it at least 0x7F000000.
    wide[21] = char(0x7F);
    QByteArray depth = good;  // 7 bits per pixel
    // Byte 28 is the bits-per-pixel field.
    depth[28] = char(7);
    QByteArray notBmp = good;
    notBmp[0] = 'X';

    const std::vector<MalformedCase> cases = {
        {"wrong magic", Le32(0x04B2FDB7) + Le32(0), "Invalid file format.", 0},
        {"shorter than the magic", std::string("\xB6\xFD", 2), "Invalid file format.", 0},
        {"no count", Le32(kVsGraphicsMagic), "Stream read error.", 0},
        {"truncated after one entry", Store(2, goodEntry), "Stream read error.", 1},
        {"huge count", Store(0x7FFFFFFF, goodEntry + goodEntry), "Stream read error.", 2},
        {"name longer than the stream", Store(1, Le32(0x7FFFFFFF) + "abc"), "Stream read error.",
         0},
        {"missing flag", Store(1, Le32(2) + "ab"), "Stream read error.", 0},
        {"bmp size field beyond the stream", Store(2, goodEntry + Entry("b", bigger)),
         "Stream read error.", 1},
        {"bmp size field cuts the pixels", Store(2, goodEntry + Entry("b", shorter)),
         "Bitmap image is not valid.", 1},
        {"bmp dimensions beyond its bytes", Store(1, Entry("b", huge)),
         "Bitmap image is not valid.", 0},
        {"bmp wider than any skin", Store(1, Entry("b", wide)), "Bitmap image is not valid.", 0},
        {"bmp bit depth", Store(1, Entry("b", depth)), "Bitmap image is not valid.", 0},
        {"not a bmp", Store(2, goodEntry + Entry("b", notBmp)), "Bitmap image is not valid.", 1},
        {"bmp cut short", Store(1, Le32(1) + "b" + '\0' + "BM"), "Bitmap image is not valid.", 0},
    };
    // Each case is loaded both as a copy and in place; kept counts the good entries read before
    // the failure, which remain, while the "before" entry never survives.
    for (const auto& c : cases) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (inPlace ? ", read in place" : ""));
            TVsGraphics graphics;
            graphics.Add(TVsGraphic("before"));
            try {
                if (inPlace)
                    graphics.LoadFromStore(QByteArray::fromStdString(c.bytes));
                else
                    graphics.LoadFromBytes(c.bytes);
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
            EXPECT_EQ(graphics.Count(), c.kept);
            EXPECT_EQ(graphics.UpdateCount(), 0);
        }
    }
}

}  // namespace
}  // namespace sonari
