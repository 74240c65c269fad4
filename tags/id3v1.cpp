/*
 * Moves the 128-byte ID3v1 trailer between files and TID3v1, using POSIX calls that retry on EINTR
 * and address the trailer by offsets derived from the file size. Reading, overwriting and
 * truncating require a regular file of at least 128 bytes, while appending needs only a regular
 * file. WriteTagTo reads the old trailer first to choose between overwriting in place and
 * appending, and StripTagFrom truncates only when that trailer starts with TAG. The setters trim
 * text and cut it to each slot's width.
 */
#include "tags/id3v1.h"

#include "platform/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sonari {

const std::array<std::string_view, kGenreCount> GenreNames = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz",
    "Metal",
    // 10
    "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial",
    // 20
    "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient",
    "Trip-Hop", "Vocal", "Jazz+Funk",
    // 30
    "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip",
    "Gospel", "Noise",
    // 40
    "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop",
    "Instrumental Rock", "Ethnic", "Gothic",
    // 50
    "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream",
    "Southern Rock", "Comedy", "Cult", "Gangsta",
    // 60
    "Top 40", "Christian Rap", "Pop/Funk", "Jungle", "Native American", "Cabaret", "New Wave",
    "Psychadelic", "Rave", "Showtunes",
    // 70
    "Trailer", "Lo-Fi", "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical",
    "Rock & Roll", "Hard Rock",
    // 80
    "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival",
    "Celtic", "Bluegrass",
    // 90
    "Avantgarde", "Gothic Rock", "Progessive Rock", "Psychedelic Rock", "Symphonic Rock",
    "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic",
    // 100
    "Humour", "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass",
    "Primus", "Porn Groove",
    // 110
    "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad", "Power Ballad",
    "Rhythmic Soul", "Freestyle",
    // 120
    "Duet", "Punk Rock", "Drum Solo", "A capella", "Euro-House", "Dance Hall", "Goa", "Drum & Bass",
    "Club-House", "Hardcore",
    // 130
    "Terror", "Indie", "BritPop", "Negerpunk", "Polsk Punk", "Beat", "Christian Gangsta Rap",
    "Heavy Metal", "Black Metal", "Crossover",
    // 140
    "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", "Trash Metal", "Anime", "JPop",
    "Synthpop"};

namespace {

// Trailer layout: offset and width of each slot.
constexpr std::size_t kTitleAt = 3;
// Example: title 3..32, artist 33..62, album 63..92, year 93..96, then comment 97..126 in ID3v1.0,
// or 97..124 plus a zero at 125 and the track at 126 in ID3v1.1; genre 127.
constexpr std::size_t kArtistAt = 33;
constexpr std::size_t kAlbumAt = 63;
constexpr std::size_t kYearAt = 93;
constexpr std::size_t kCommentAt = 97;
constexpr std::size_t kV11CommentWidth = 28;
constexpr std::size_t kTrackMarkAt = 125;
constexpr std::size_t kTrackAt = 126;
constexpr std::size_t kGenreAt = 127;

// O_NONBLOCK keeps a FIFO given as path from blocking the caller; it changes
// nothing for regular files.
int OpenExisting(const std::string& path, int mode) {
    int fd;
    do {
        // Retries only an open that a signal interrupted; any other failure returns -1.
        fd = ::open(path.c_str(), mode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The counterpart of clearing a read-only attribute before a change; whether
// it works is not checked, the open that follows decides.
void MakeOwnerWritable(const std::string& path) {
    struct stat st {};
    // The mask 07777 keeps the permission and special bits and adds owner write; non-regular or
    // already writable files are left as they are.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
        ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

bool WriteAllAt(int fd, const unsigned char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as failure, so the loop cannot spin; a partial write carries on
        // from where it stopped.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

bool ReadAllAt(int fd, unsigned char* data, std::size_t size, off_t offset) {
    while (size > 0) {
        ssize_t n = ::pread(fd, data, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        // Here 0 means end of file, so the read fails rather than loop.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

// Size of a regular file, or -1.
off_t RegularFileSize(int fd) {
    struct stat st {};
    // FIFOs, devices and directories give -1, so every file routine here fails on them.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

std::string TrimmedTo(std::string_view bytes, std::size_t limit) {
    std::size_t end = bytes.size();
    // Trimming comes before the cut, so a cut can still end in a space: 40 bytes whose 30th is a
    // space give 30 bytes ending in that space.
    while (end > 0 && static_cast<unsigned char>(bytes[end - 1]) <= 0x20)
        --end;
    return std::string(bytes.substr(0, std::min(end, limit)));
}

std::string_view Slot(const Id3v1Trailer& t, std::size_t at, std::size_t width) {
    // A view into t, valid only while t lives; callers pass constant slots that fit inside 128
    // bytes.
    return {reinterpret_cast<const char*>(t.data()) + at, width};
}

void PutSlot(Id3v1Trailer& t, std::size_t at, const std::string& bytes) {
    // Copies exactly the stored bytes with no padding; the rest of the slot stays as it was, which
    // is zero in BuildTrailer.
    std::memcpy(t.data() + at, bytes.data(), bytes.size());
}

bool StartsWithTag(const Id3v1Trailer& t) {
    return t[0] == 'T' && t[1] == 'A' && t[2] == 'G';
}

// Replaces the last 128 bytes in place, so a failed write cannot leave the
// file without its old tag the way cut-then-append would.
bool OverwriteTrailer(const std::string& path, const Id3v1Trailer& buffer) {
    MakeOwnerWritable(path);
    UniqueFd fd(OpenExisting(path, O_RDWR));
    if (fd.get() < 0)
        return false;
    off_t size = RegularFileSize(fd.get());
    // Checked again on this descriptor: a file under 128 bytes is not written.
    if (size < static_cast<off_t>(kTrailerSize))
        return false;
    if (!WriteAllAt(fd.get(), buffer.data(), buffer.size(), size - off_t{kTrailerSize}))
        return false;
    return fd.Close();
}

}  // namespace

bool ReadTrailer(const std::string& path, Id3v1Trailer& buffer) {
    UniqueFd fd(OpenExisting(path, O_RDONLY));
    if (fd.get() < 0)
        return false;
    off_t size = RegularFileSize(fd.get());
    if (size < static_cast<off_t>(kTrailerSize))
        return false;
    if (!ReadAllAt(fd.get(), buffer.data(), buffer.size(), size - off_t{kTrailerSize}))
        return false;
    return fd.Close();
}

bool TruncateTrailer(const std::string& path) {
    MakeOwnerWritable(path);
    UniqueFd fd(OpenExisting(path, O_RDWR));
    if (fd.get() < 0)
        return false;
    off_t size = RegularFileSize(fd.get());
    if (size < static_cast<off_t>(kTrailerSize))
        return false;
    if (::ftruncate(fd.get(), size - off_t{kTrailerSize}) != 0)
        return false;
    return fd.Close();
}

bool AppendTrailer(const std::string& path, const Id3v1Trailer& buffer) {
    MakeOwnerWritable(path);
    UniqueFd fd(OpenExisting(path, O_RDWR));
    if (fd.get() < 0)
        return false;
    off_t size = RegularFileSize(fd.get());
    // Any regular file qualifies, even an empty one, whose trailer then starts at offset 0.
    if (size < 0)
        return false;
    if (!WriteAllAt(fd.get(), buffer.data(), buffer.size(), size)) {
        // A full disk must not leave part of a trailer glued to the audio.
        [[maybe_unused]] int undone = ::ftruncate(fd.get(), size);
        return false;
    }
    return fd.Close();
}

std::uint8_t DetectTagVersion(const Id3v1Trailer& trailer) {
    unsigned char mark = trailer[kTrackMarkAt];
    unsigned char track = trailer[kTrackAt];
    // Example: mark 0 and track 5 give 2; mark 0x20 and track 0x20, a space-padded comment, give
    // 1; mark 0 and track 0 give 1.
    if ((mark == 0 && track != 0) || (mark == 0x20 && track != 0x20))
        return 2;
    return 1;
}

void TID3v1::ClearFields() {
    *this = TID3v1();
}

bool TID3v1::ReadTagFrom(const std::string& path) {
    // Cleared first, so every early return leaves the fields at their defaults.
    ClearFields();
    Id3v1Trailer t{};
    if (!ReadTrailer(path, t))
        return false;
    // No TAG marker: the read worked, but HasTag stays false.
    if (!StartsWithTag(t))
        return true;
    m_hasTag = true;
    m_version = DetectTagVersion(t);
    SetTitle(Slot(t, kTitleAt, kTextLimit));
    SetArtist(Slot(t, kArtistAt, kTextLimit));
    SetAlbum(Slot(t, kAlbumAt, kTextLimit));
    SetYear(Slot(t, kYearAt, kYearLimit));
    // ID3v1.1 comments are 28 bytes; in ID3v1.0 the track stays 0 and the comment takes all 30
    // bytes.
    if (m_version == 2) {
        SetComment(Slot(t, kCommentAt, kV11CommentWidth));
        m_track = t[kTrackAt];
    } else {
        SetComment(Slot(t, kCommentAt, kTextLimit));
    }
    // Stored raw, so bytes 148 and above stay as they are and have no entry in GenreNames.
    m_genreIndex = t[kGenreAt];
    return true;
}

Id3v1Trailer TID3v1::BuildTrailer() const {
    // Zero-initialized, so every byte that no field fills is 0.
    Id3v1Trailer t{};
    t[0] = 'T';
    t[1] = 'A';
    t[2] = 'G';
    PutSlot(t, kTitleAt, m_title);
    PutSlot(t, kArtistAt, m_artist);
    PutSlot(t, kAlbumAt, m_album);
    PutSlot(t, kYearAt, m_year);
    PutSlot(t, kCommentAt, m_comment);
    // The track number takes the comment's last two bytes.
    if (m_track != 0) {
        t[kTrackMarkAt] = 0;
        t[kTrackAt] = m_track;
    }
    t[kGenreAt] = m_genreIndex;
    return t;
}

bool TID3v1::WriteTagTo(const std::string& path) const {
    // A file whose end cannot be read (missing, shorter than a trailer) is
    // left alone.
    Id3v1Trailer old{};
    // A file under 128 bytes is not written, even if it has no tag.
    if (!ReadTrailer(path, old))
        return false;
    // Only the first three bytes decide; a trailer that starts with TAG is replaced in place,
    // whatever the rest of it holds.
    if (StartsWithTag(old))
        return OverwriteTrailer(path, BuildTrailer());
    return AppendTrailer(path, BuildTrailer());
}

bool TID3v1::StripTagFrom(const std::string& path) const {
    Id3v1Trailer t{};
    if (!ReadTrailer(path, t))
        return false;
    // There is nothing to cut when the last 128 bytes do not start with TAG.
    if (!StartsWithTag(t))
        return true;
    return TruncateTrailer(path);
}

void TID3v1::SetTitle(std::string_view bytes) {
    m_title = TrimmedTo(bytes, kTextLimit);
}
void TID3v1::SetArtist(std::string_view bytes) {
    m_artist = TrimmedTo(bytes, kTextLimit);
}
void TID3v1::SetAlbum(std::string_view bytes) {
    m_album = TrimmedTo(bytes, kTextLimit);
}
void TID3v1::SetYear(std::string_view bytes) {
    m_year = TrimmedTo(bytes, kYearLimit);
}
void TID3v1::SetComment(std::string_view bytes) {
    m_comment = TrimmedTo(bytes, kTextLimit);
}

}  // namespace sonari
