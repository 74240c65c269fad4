/*
 * Holds a window's named bitmaps and reads and writes their stream. Each entry holds either a
 * decoded picture, keeping its BMP bytes only where re-encoding would differ, or a view into a
 * shared store whose pixels Bitmap decodes on first use. The list reports every entry's change as
 * its own. Load and WriteToBytes wrap their work in one update, so listeners hear a single change.
 */
#include "skin/vs_graphics.h"

#include "platform/collation.h"

#include <QString>
#include <stdexcept>

#include "skin/bmp_codec.h"

namespace sonari {

namespace {

// True when our encoder turns `image` back into exactly `file`.
bool ReEncodes(const QImage& image, int bitsPerPixel, const QByteArray& file) {
    // Only depths this encoder writes can match; any other depth keeps the original file.
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        return false;
    // An encoding failure counts as a mismatch, not an error, so loading goes on and the file is
    // kept.
    try {
        return EncodeBmp(image, bitsPerPixel) == file;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

TVsGraphic::TVsGraphic(std::string name, const QImage& bitmap, int bitsPerPixel)
    : m_name(std::move(name)) {
    if (!bitmap.isNull()) {
        // EncodeBmp throws for a depth it cannot write before any picture member is set.
        m_bmpFile = EncodeBmp(bitmap, bitsPerPixel);
        m_bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
        m_size = m_bitmap.size();
        m_bitsPerPixel = bitsPerPixel;
    }
}

// Copying m_store together with m_storedFile keeps the viewed bytes alive for the copy as well,
// since QByteArray copies share their data.
TVsGraphic::TVsGraphic(const TVsGraphic& other)
    : TVsPersistent(other),
      m_name(other.m_name),
      m_bitmap(other.m_bitmap),
      m_bmpFile(other.m_bmpFile),
      m_store(other.m_store),
      m_storedFile(other.m_storedFile),
      m_size(other.m_size),
      m_bitsPerPixel(other.m_bitsPerPixel),
      m_packed(other.m_packed) {}

TVsGraphic& TVsGraphic::operator=(const TVsGraphic& other) {
    if (&other != this) {
        UpdateBracket bracket(*this);
        m_name = other.m_name;
        m_bitmap = other.m_bitmap;
        m_bmpFile = other.m_bmpFile;
        m_store = other.m_store;
        m_storedFile = other.m_storedFile;
        m_size = other.m_size;
        m_bitsPerPixel = other.m_bitsPerPixel;
        m_packed = other.m_packed;
    }
    return *this;
}

const QImage& TVsGraphic::Bitmap() const {
    // m_packed is cleared before decoding, so a failed decode is not retried and leaves the
    // picture null.
    if (m_packed) {
        m_packed = false;
        try {
            m_bitmap = DecodeBmp(m_storedFile).image.convertToFormat(QImage::Format_RGB32);
        } catch (const std::exception& e) {
            // Only a broken build gets here: the headers were checked on load.
            qWarning("%s: %s", m_name.c_str(), e.what());
        }
    }
    return m_bitmap;
}

void TVsGraphic::ForgetStoredFile() {
    // Releasing m_store drops this entry's hold on the shared bytes that m_storedFile points into.
    m_store = QByteArray();
    m_storedFile = {};
    m_packed = false;
}

void TVsGraphic::SetName(std::string name) {
    if (name != m_name) {
        m_name = std::move(name);
        Changed();
    }
}

void TVsGraphic::SetBitmap(const QImage& bitmap, int bitsPerPixel) {
    // A null picture empties the entry: the size becomes empty, so Empty() is true and
    // WriteToBytes writes the empty flag.
    if (bitmap.isNull()) {
        m_bitmap = QImage();
        m_bmpFile.clear();
        m_bitsPerPixel = 0;
    } else {
        // Encode first: a wrong depth throws and leaves the entry as it was.
        QByteArray file = EncodeBmp(bitmap, bitsPerPixel);
        m_bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
        m_bmpFile = std::move(file);
        m_bitsPerPixel = bitsPerPixel;
    }
    m_size = m_bitmap.size();
    // Drops any earlier stored view; otherwise BmpFile() would keep returning the old stored
    // bytes, because it checks m_store first.
    ForgetStoredFile();
    Changed();
}

void TVsGraphic::SetBmpFile(QByteArray file) {
    // Decoding comes first, so a bad file throws before the entry changes.
    DecodedBmp decoded = DecodeBmp(std::string_view(file.constData(), std::size_t(file.size())));
    m_bitmap = decoded.image.convertToFormat(QImage::Format_RGB32);
    m_size = m_bitmap.size();
    m_bitsPerPixel = decoded.bitsPerPixel;
    ForgetStoredFile();
    // Keep the file only where encoding the picture again would not give the
    // same bytes (a BMP from another encoder); our own stores are rebuilt on
    // write, which saves a second copy of every picture in memory.
    m_bmpFile = ReEncodes(m_bitmap, m_bitsPerPixel, file) ? QByteArray() : std::move(file);
    Changed();
}

void TVsGraphic::SetStoredBmpFile(const QByteArray& store, std::string_view file) {
    // The header is read first, so a bad header throws before the entry changes; size and depth
    // then come from it without decoding the pixels.
    const BmpHeader header = ReadBmpHeader(file);
    m_store = store;
    m_storedFile = file;
    m_packed = true;
    m_bitmap = QImage();
    m_bmpFile.clear();
    m_size = QSize(header.width, header.height);
    m_bitsPerPixel = header.bitsPerPixel;
    Changed();
}

QByteArray TVsGraphic::BmpFile() const {
    // A stored entry writes its bytes exactly as loaded.
    if (!m_store.isNull())
        return QByteArray(m_storedFile.data(), qsizetype(m_storedFile.size()));
    // An empty m_bmpFile beside a picture was cleared by SetBmpFile because re-encoding gives the
    // same bytes, so encoding again restores them.
    if (m_bmpFile.isEmpty() && !m_bitmap.isNull())
        return EncodeBmp(m_bitmap, m_bitsPerPixel);
    return m_bmpFile;
}

bool SameGraphicName(std::string_view a, std::string_view b) {
    return a == b || CompareTextIgnoreCase(a, b) == 0;
}

int TVsGraphics::Add(const TVsGraphic& graphic) {
    auto item = std::make_unique<TVsGraphic>(graphic);
    // Changes to the copy are reported as the list's own change.
    item->SetOnChange([this] { Changed(); });
    m_items.push_back(std::move(item));
    Changed();
    return Count() - 1;
}

void TVsGraphics::Delete(int index) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    m_items.erase(m_items.begin() + index);
    Changed();
}

void TVsGraphics::Clear() {
    // Clearing reports one change, not one for each deleted entry.
    UpdateBracket bracket(*this);
    while (Count() > 0) {
        Delete(0);
    }
}

int TVsGraphics::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        // Linear scan, so among duplicate names the first one wins.
        if (SameGraphicName(m_items[std::size_t(i)]->Name(), name)) {
            return i;
        }
    }
    return -1;
}

const TVsGraphic* TVsGraphics::Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : m_items[std::size_t(index)].get();
}

namespace {

// Reads the stream front to back; every read is checked against the bytes
// left, so no count or length in the stream can make us read or allocate
// past them.
class StreamReader {
  public:
    explicit StreamReader(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t Left() const { return m_bytes.size() - m_pos; }

    std::string_view Take(std::size_t count) {
        // Compares against Left() instead of adding to m_pos, so a huge count cannot overflow the
        // position.
        if (count > Left()) {
            throw std::runtime_error("Stream read error.");
        }
        std::string_view out = m_bytes.substr(m_pos, count);
        m_pos += count;
        return out;
    }

    std::uint32_t U32() {
        const std::string_view b = Take(4);
        const auto* p = reinterpret_cast<const unsigned char*>(b.data());
        return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
               (std::uint32_t(p[3]) << 24);
    }

    std::int32_t I32() { return std::int32_t(U32()); }

    std::uint8_t U8() { return std::uint8_t(Take(1)[0]); }

    std::string_view Rest() const { return m_bytes.substr(m_pos); }

  private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

void PutU32(QByteArray& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.append(char((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

void TVsGraphics::LoadFromBytes(std::string_view bytes) {
    Load(bytes, nullptr);
}

void TVsGraphics::LoadFromStore(const QByteArray& store) {
    // The store's bytes are viewed, not copied; passing the store lets the entries keep it alive.
    Load(std::string_view(store.constData(), std::size_t(store.size())), &store);
}

void TVsGraphics::Load(std::string_view bytes, const QByteArray* store) {
    // Clear's change and every Add's change fold into one report.
    UpdateBracket bracket(*this);
    Clear();
    if (bytes.empty()) {
        return;
    }
    StreamReader in(bytes);
    // The Left() check turns a stream shorter than the magic number into a format error rather
    // than a read error.
    if (in.Left() < 4 || in.U32() != kVsGraphicsMagic) {
        throw std::runtime_error("Invalid file format.");
    }
    // A negative count reads no entries; a huge count stops with a read error at the first read
    // past the end of the bytes.
    const std::int32_t count = in.I32();
    for (std::int32_t i = 0; i < count; ++i) {
        TVsGraphic entry;
        const std::int32_t nameLength = in.I32();
        // A zero or negative name length leaves the name empty and reads no bytes.
        if (nameLength > 0) {
            entry.SetName(std::string(in.Take(std::size_t(nameLength))));
        }
        // A flag byte of 0 means a BMP file follows; any other value leaves the entry empty.
        if (in.U8() == 0) {
            // The file's length comes from its own header; Take then refuses a length beyond the
            // bytes left.
            const auto size = BmpFileSize(in.Rest());
            if (!size) {
                throw std::runtime_error("Bitmap image is not valid.");
            }
            const std::string_view file = in.Take(*size);
            if (store != nullptr)
                entry.SetStoredBmpFile(*store, file);
            else
                entry.SetBmpFile(QByteArray(file.data(), qsizetype(file.size())));
        }
        // Add stores a copy, and a stored entry's copy keeps the shared store too.
        Add(entry);
    }
}

QByteArray TVsGraphics::WriteToBytes() {
    UpdateBracket bracket(*this);
    QByteArray out;
    // An empty list writes no magic number at all, and Load reads such empty bytes back as an
    // empty list.
    if (m_items.empty()) {
        return out;
    }
    PutU32(out, kVsGraphicsMagic);
    PutU32(out, std::uint32_t(Count()));
    for (const auto& item : m_items) {
        PutU32(out, std::uint32_t(item->Name().size()));
        out.append(item->Name().data(), qsizetype(item->Name().size()));
        // Empty entries get flag 1 and no file, the counterpart of Load's test for 0.
        if (item->Empty()) {
            out.append(char(1));
        } else {
            out.append(char(0));
            out.append(item->BmpFile());
        }
    }
    return out;
}

}  // namespace sonari
