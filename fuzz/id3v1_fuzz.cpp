// The ID3v1 trailer at the end of an audio file: reading must hold for any
// file, writing the tag read must leave the audio before it untouched and
// read back to the same fields, and stripping must remove exactly the tag.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_files.h"
#include "tags/id3v1.h"

namespace {

constexpr std::size_t kMaxInput = 64 << 10;

std::vector<std::uint8_t> Contents(int fd) {
    struct stat st {};
    sonari::fuzz::Check(::fstat(fd, &st) == 0, "fstat");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    sonari::fuzz::Check(::pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()),
                        "reading the file back");
    return bytes;
}

// The version is read from the track slot, so a v1.1 tag with track 0 (a
// space then a zero byte) is written back as v1.0: the same fields.
bool SameFields(const sonari::TID3v1& a, const sonari::TID3v1& b) {
    return a.Title() == b.Title() && a.Artist() == b.Artist() && a.Album() == b.Album() &&
           a.Year() == b.Year() && a.Comment() == b.Comment() && a.Track() == b.Track() &&
           a.GenreIndex() == b.GenreIndex() && (a.Track() == 0 || a.Version() == b.Version());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sonari::fuzz::Check;
    if (size > kMaxInput)
        return 0;
    sonari::fuzz::MemoryFile file(data, size);
    const std::string path = file.Path();

    sonari::TID3v1 tag;
    const bool read = tag.ReadTagFrom(path);
    Check(read == (size >= sonari::kTrailerSize), "read result against the file size");
    if (!read) {
        Check(!tag.WriteTagTo(path), "a file shorter than a trailer was written");
        Check(Contents(file.Fd()).size() == size, "a file shorter than a trailer changed");
        return 0;
    }
    const std::size_t audio = tag.HasTag() ? size - sonari::kTrailerSize : size;

    Check(tag.WriteTagTo(path), "writing the tag read");
    const std::vector<std::uint8_t> written = Contents(file.Fd());
    Check(written.size() == audio + sonari::kTrailerSize, "size after writing");
    Check(std::equal(data, data + audio, written.begin()), "audio changed by writing the tag");
    const sonari::Id3v1Trailer trailer = tag.BuildTrailer();
    Check(std::equal(trailer.begin(), trailer.end(), written.begin() + std::ptrdiff_t(audio)),
          "trailer written differs from the one built");

    sonari::TID3v1 back;
    Check(back.ReadTagFrom(path) && back.HasTag(), "tag written cannot be read");
    Check(SameFields(tag, back) || !tag.HasTag(), "fields differ after a round trip");

    Check(back.StripTagFrom(path), "stripping the tag");
    const std::vector<std::uint8_t> stripped = Contents(file.Fd());
    Check(stripped.size() == audio && std::equal(data, data + audio, stripped.begin()),
          "stripping did not leave exactly the audio");
    return 0;
}
