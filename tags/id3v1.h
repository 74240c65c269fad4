#pragma once
// The ID3v1 / ID3v1.1 tag: the 128-byte trailer at the very end of an audio
// file that starts with "TAG". Text fields are raw bytes (code page 936 on the
// files this player meets); decoding them for display is the caller's job.
//
// The file routines open existing files only, never create one, and report
// every failure of the file system as a false result.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sonari {

inline constexpr std::size_t kTrailerSize = 128;
using Id3v1Trailer = std::array<unsigned char, kTrailerSize>;

inline constexpr std::size_t kGenreCount = 148;
// Index = genre byte. A byte of kGenreCount or more has no name.
extern const std::array<std::string_view, kGenreCount> GenreNames;

// Reads the last 128 bytes of an existing file. False for a missing file, a
// file shorter than 128 bytes or any read error.
bool ReadTrailer(const std::string& path, Id3v1Trailer& buffer);
// Makes the file writable for its owner, then cuts its last 128 bytes.
bool TruncateTrailer(const std::string& path);
// Makes the file writable for its owner, then appends the 128 bytes. A failed
// write is undone, so the file never ends in a partial trailer.
bool AppendTrailer(const std::string& path, const Id3v1Trailer& buffer);
// 2 (ID3v1.1, a track number in byte 126) or 1 (ID3v1.0).
std::uint8_t DetectTagVersion(const Id3v1Trailer& trailer);

class TID3v1 {
  public:
    static constexpr std::size_t kTextLimit = 30;
    static constexpr std::size_t kYearLimit = 4;
    static constexpr std::uint8_t kNoGenre = 255;

    TID3v1() = default;

    void ClearFields();
    // Fills the fields from the file's trailer. True also when the file has no
    // tag (HasTag stays false); false when the trailer cannot be read, and the
    // fields are then at their defaults.
    bool ReadTagFrom(const std::string& path);
    // Writes the fields as the file's trailer, replacing any there: a tagged
    // file keeps its size, an untagged one grows by 128 bytes.
    bool WriteTagTo(const std::string& path) const;
    // Removes the trailer if there is one. True for a file without a tag.
    bool StripTagFrom(const std::string& path) const;

    bool HasTag() const { return m_hasTag; }
    std::uint8_t Version() const { return m_version; }
    const std::string& Title() const { return m_title; }
    const std::string& Artist() const { return m_artist; }
    const std::string& Album() const { return m_album; }
    const std::string& Year() const { return m_year; }
    const std::string& Comment() const { return m_comment; }
    std::uint8_t Track() const { return m_track; }
    std::uint8_t GenreIndex() const { return m_genreIndex; }

    // Text assignments drop trailing bytes 0x00..0x20, then keep at most the
    // field's limit of bytes (which may split a double-byte character).
    void SetTitle(std::string_view bytes);
    void SetArtist(std::string_view bytes);
    void SetAlbum(std::string_view bytes);
    void SetYear(std::string_view bytes);
    void SetComment(std::string_view bytes);
    // Stored as given: 0 = no track, 255 = no genre, any other genre byte kept.
    void SetTrack(std::uint8_t track) { m_track = track; }
    void SetGenreIndex(std::uint8_t index) { m_genreIndex = index; }

    // The trailer WriteTagTo writes.
    Id3v1Trailer BuildTrailer() const;

  private:
    bool m_hasTag = false;
    std::uint8_t m_version = 1;
    std::string m_title;
    std::string m_artist;
    std::string m_album;
    std::string m_year;
    std::string m_comment;
    std::uint8_t m_track = 0;
    std::uint8_t m_genreIndex = kNoGenre;
};

}  // namespace sonari
