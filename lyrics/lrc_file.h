#pragma once
// Lyrics files on disk: where a song's lyrics lie, how their bytes become
// text, and writing them back in the encoding they were read in.
//
// Reading: the bytes up to the first NUL are the text. A file that starts
// with a UTF-8 byte-order mark, or is well-formed UTF-8 holding non-ASCII
// bytes, is UTF-8; anything else is code page 936 (decoded through GB18030,
// its superset). Lines end at CR LF, LF or CR; a line end at the very end
// opens no further line.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sonari {

// A lyrics file larger than this is not a song's lyrics; it is refused.
inline constexpr std::uint64_t kMaxLrcFileBytes = 8ull << 20;

enum class LrcEncoding { Cp936, Utf8, Utf8Bom };

// A lyrics file that exists but cannot be read or written; the message is
// the user's.
class LyricsFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The song's folder, its file name without the extension (from the last "."
// of the name on; a name without one stays whole), then ".lrc".
std::string LyricsFilePath(const std::string& songPath);

struct LrcText {
    std::string text;  // UTF-8, without a byte-order mark
    LrcEncoding encoding = LrcEncoding::Cp936;
};

LrcText DecodeLrcBytes(std::string_view bytes);

// The text's lines (UTF-8).
std::vector<std::string> SplitLrcLines(std::string_view text);

struct LrcFile {
    std::vector<std::string> lines;  // UTF-8
    LrcEncoding encoding = LrcEncoding::Cp936;
};

// Nothing when no file exists at `path`; throws LyricsFileError when one
// exists but cannot be read (not a regular file, too large, unreadable).
std::optional<LrcFile> ReadLrcFile(const std::string& path);

// The raw lines of `path`, cut as above but not decoded; throws
// LyricsFileError when the file is missing or cannot be read.
std::vector<std::string> ReadLrcRawLines(const std::string& path);

// Replaces `path` with `bytes` atomically (temporary file, flush, rename):
// a failure leaves the previous file whole. Throws LyricsFileError.
void WriteLrcBytes(const std::string& path, std::string_view bytes);

// `utf8` encoded as `encoding` (a byte-order mark first for Utf8Bom).
// Throws LyricsFileError naming the first character code page 936 cannot
// hold; `path` only names the file in that message.
std::string EncodeLrcText(std::string_view utf8, LrcEncoding encoding, const std::string& path);

}  // namespace sonari
