#pragma once
// The lyrics server's two requests: a search by artist and title, answered
// with a list of candidates, and a download of one candidate by its id,
// which must carry a check number computed from the id and the candidate's
// artist and title. Text is UTF-8 throughout; the server speaks UTF-16LE hex
// in search queries and UTF-8 in its answers.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sonari {

// A failure of the protocol: an answer that cannot be read, a candidate that
// cannot be downloaded. The message is for the user.
class LyricsProtocolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SearchResult {
    std::string id;  // decimal text; read as a number only for the download
    std::string artist;
    std::string title;
    bool operator==(const SearchResult&) const = default;
};

// The server matches queries without punctuation, symbols or spaces: removes
// the apostrophe, 33 single-byte and 266 double-byte symbols, whole
// characters only, letter case ignored.
std::string NormaliseQuery(std::string_view text);

// "A" to "Z" become "a" to "z"; nothing else changes.
std::string AsciiLower(std::string_view text);

// Upper-case hex of the text's UTF-16LE bytes; empty when the text needs
// more than 499 code units (the server's limit).
std::string HexUtf16(std::string_view text);

// The check number the server expects with a download.
std::int32_t DownloadCode(std::int32_t id, std::string_view text);

// The most UTF-8 bytes of artist plus title a download can carry.
inline constexpr std::size_t kMaxCodeTextBytes = 1020;

// `base` is the mirror's address (see LyricsMirrors); an empty base gives a
// URL without host, which the HTTP client refuses.
std::string SearchUrl(std::string_view artist, std::string_view title, std::string_view base);

// Throws LyricsProtocolError when `id` is not a decimal 32-bit number or the
// candidate's artist and title together exceed kMaxCodeTextBytes.
std::string DownloadUrl(std::string_view id, std::string_view artist, std::string_view title,
                        std::string_view base);

// Reads a search answer (UTF-8 body). Throws LyricsProtocolError for an
// answer of fewer than three lines.
std::vector<SearchResult> ParseSearchAnswer(std::string_view body);

}  // namespace sonari
