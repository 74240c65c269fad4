#pragma once
// The named bitmaps of one window's store, and their binary stream:
//
//   store  := magic:u32 (0x04B2FDB6) count:i32 entry*count   (little-endian)
//   entry  := nameLength:i32 name:bytes[max(nameLength, 0)] empty:u8 [bmp]
//   bmp    := a whole BMP file (present when empty = 0), as long as the
//             file-size field of its own header says
//
// A loaded entry keeps its BMP file as read, so writing the store back gives
// the same bytes; only bitmaps set by code are encoded afresh. An entry of a
// store carried in the program (LoadFromStore) points into the store's bytes
// and decodes its picture the first time the picture is asked for.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skin/vs_persistent.h"

namespace sonari {

inline constexpr std::uint32_t kVsGraphicsMagic = 0x04B2FDB6;

class TVsGraphic : public TVsPersistent {
  public:
    TVsGraphic() = default;
    // A bitmap set by code, stored as a `bitsPerPixel` (24 or 32) BMP.
    explicit TVsGraphic(std::string name, const QImage& bitmap = {}, int bitsPerPixel = 24);
    // Copies name and bitmap (with its BMP file), not the owner.
    TVsGraphic(const TVsGraphic& other);
    TVsGraphic& operator=(const TVsGraphic& other);

    // Name bytes as stored (UTF-8 in our stores; compared ignoring case).
    const std::string& Name() const { return m_name; }
    void SetName(std::string name);

    // The decoded picture; null when the entry is empty (or its stored file,
    // checked only by its headers, cannot be decoded after all).
    const QImage& Bitmap() const;
    // The picture's size, known without decoding it; empty for an empty entry.
    QSize Size() const { return m_size; }
    bool Empty() const { return m_size.isEmpty(); }
    // False only for a stored entry whose picture has not been asked for yet.
    bool Decoded() const { return !m_packed; }
    // Sets a picture made by code; a null image empties the entry.
    void SetBitmap(const QImage& bitmap, int bitsPerPixel = 24);
    // Takes a whole BMP file; throws std::runtime_error when it cannot be read.
    void SetBmpFile(QByteArray file);
    // Refers to the whole BMP file `file` inside `store` (kept alive here),
    // checking its headers now and decoding its pixels when first asked for.
    // Throws as SetBmpFile does for bad headers.
    void SetStoredBmpFile(const QByteArray& store, std::string_view file);

    // The BMP file written for this entry (empty for an empty entry): the
    // file as loaded, or the picture encoded again where that gives the same
    // bytes.
    QByteArray BmpFile() const;
    int BitsPerPixel() const { return m_bitsPerPixel; }

  private:
    std::string m_name;
    mutable QImage m_bitmap;
    QByteArray m_bmpFile;           // empty when encoding m_bitmap reproduces it
    QByteArray m_store;             // holds a stored entry's bytes; null otherwise
    std::string_view m_storedFile;  // the BMP file inside m_store
    QSize m_size{0, 0};             // as a null QImage's
    int m_bitsPerPixel = 0;
    mutable bool m_packed = false;  // m_storedFile not decoded yet

    void ForgetStoredFile();
};

class TVsGraphics : public TVsPersistent {
  public:
    TVsGraphics() = default;
    TVsGraphics(const TVsGraphics&) = delete;
    TVsGraphics& operator=(const TVsGraphics&) = delete;

    int Count() const { return int(m_items.size()); }
    // 0-based; the position must be valid.
    const TVsGraphic& Item(int index) const { return *m_items.at(std::size_t(index)); }
    TVsGraphic& Item(int index) { return *m_items.at(std::size_t(index)); }

    // Appends a copy and returns its position.
    int Add(const TVsGraphic& graphic);
    void Delete(int index);
    void Clear();

    // Position of the first entry whose name equals `name` ignoring case, or -1.
    int IndexOf(std::string_view name) const;
    // The entry found by IndexOf, or nullptr.
    const TVsGraphic* Find(std::string_view name) const;

    // Replaces the list with the stream in `bytes` and reports one change.
    // Empty bytes stand for a store that was never written: the list is
    // simply emptied. Throws std::runtime_error with a readable message on a
    // bad stream ("Invalid file format." for a wrong magic number); entries
    // read before the fault stay in the list.
    void LoadFromBytes(std::string_view bytes);
    void LoadFromBytes(const QByteArray& bytes) {
        LoadFromBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    // The same for a store the program carries: no copy of its pictures is
    // made and each is decoded when first asked for (SetStoredBmpFile), so a
    // window not shown yet costs its headers only. `store` is kept alive by
    // the entries (no cost for QByteArray::fromRawData over the program's
    // own data).
    void LoadFromStore(const QByteArray& store);
    // The stream of the whole list; empty when the list is (such a store is
    // not written at all). Reports one change, as loading does.
    QByteArray WriteToBytes();

  private:
    // `store`, when given, holds `bytes`: its entries are stored ones.
    void Load(std::string_view bytes, const QByteArray* store);

    std::vector<std::unique_ptr<TVsGraphic>> m_items;
};

// Whether two store names are equal ignoring letter case.
bool SameGraphicName(std::string_view a, std::string_view b);

}  // namespace sonari
